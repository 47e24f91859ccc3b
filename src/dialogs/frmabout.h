// The About box: the program's name and version, and what the program knows
// of the scanner connected (model, serial number, firmware) as the start-up
// and the polling ticks last stored it.
#pragma once

#include <QDialog>

class ConsoleWindow;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // Shows the one About box for a console's "About..." item: beside the
    // BC895XLT console, over the BC245XLT console (modal).
    static frmAbout* ShowFor(ConsoleWindow* console);

    QLabel* Image1;
    QLabel* Label3;   // the title, in silver, offset behind Label4
    QLabel* Label4;   // the title, in black
    QLabel* Label2;
    QLabel* Label1;
    QLabel* lblScanner;
    QLabel* lblSerial;
    QLabel* lblFirmware;
    QPushButton* Command1;

    // The scanner labels, filled once: they do not follow later changes.
    void Form_Load();
    void Command1_Click();
};
