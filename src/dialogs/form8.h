// "Export APF File": appends the ticked channels of the active console's
// channel grid to an APF file, numbered on from the channel proposed.
#pragma once

#include "apfdialog.h"

class Form8 : public ApfDialog {
    Q_OBJECT
public:
    // Opens the window for the active console (from the menus).
    static Form8* Open();

    explicit Form8(QWidget* parent = nullptr);

    // Lists the console's 300 channels, then asks for the file.
    void Form_Load() override;
    // "Open APF File": chooses the file and proposes the next channel number.
    void Command1_Click();
    // "Export Now": appends one record per ticked channel, then closes.
    void Command3_Click();

private:
    // Says why nothing was exported, and what to do about it when there is
    // something (`wayOut`); the window stays for another file.
    void exportError(const QString& reason, const QString& wayOut = QString());
};
