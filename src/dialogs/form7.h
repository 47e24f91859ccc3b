// "Import APF File": lists the records of an APF file and copies the ticked
// ones into consecutive channels of the active console's channel grid.
#pragma once

#include "apfdialog.h"

class Form7 : public ApfDialog {
    Q_OBJECT
public:
    // Opens the window for the active console (from the menus).
    static Form7* Open();

    explicit Form7(QWidget* parent = nullptr);

    QLabel* Label2;   // how many lines of the file were no record

    // Asks for the file and lists it.
    void Form_Load() override;
    // "Open APF File": asks again and lists the file in place of the old list.
    void Command1_Click();
    // "Import Now".
    void Command3_Click();

private:
    void ListFile();
    void ImportError(const QString& description);
};
