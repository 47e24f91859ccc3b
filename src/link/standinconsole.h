// A plain console for a model whose own console window is not built yet: it
// opens the port, polls the scanner's identity and mode, and swaps like a
// real console.
#pragma once

#include "consolewindow.h"

#include <QLabel>

class StandinConsole : public ConsoleWindow {
    Q_OBJECT
public:
    explicit StandinConsole(const QString& model, QWidget* parent = nullptr);

    QLabel* Frequency;   // the scanner's last reply to "MD"

    void Form_Load() override;
    void Scantimer_Timer() override;
};
