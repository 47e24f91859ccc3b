// What the APF export and import windows share: a start channel box that
// takes digits only, the list of entries to tick, the four buttons and the
// file dialog that remembers the file last chosen.
#pragma once

#include <QDialog>
#include <QFont>

class CheckList;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class ApfDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* Text1;       // the start channel
    CheckList* List1;
    QPushButton* Command1;  // "Open APF File"
    QPushButton* Command2;  // "Select All"
    QPushButton* Command3;  // "Export Now" / "Import Now"
    QPushButton* Command4;  // "Cancel"

    // The file dialog's file name: the file last chosen, empty until one is.
    struct CommonDialog {
        QString FileName;
    } CommonDialog1;

    // "Select All": ticks every entry, then makes the first one current.
    void Command2_Click();
    // "Cancel": closes the window.
    void Command4_Click();
    // A character typed into Text1: digits and Backspace only; anything
    // else beeps and is dropped (keyAscii set to 0).
    void Text1_KeyPress(int& keyAscii);

    // Runs when the window opens, before it shows.
    virtual void Form_Load() = 0;

    // The room the title bar gives the caption: the window's width less its
    // icon and buttons; measured in CaptionFont, the desktop's font in bold,
    // as title bars commonly draw it.
    int captionRoom() const;
    static QFont CaptionFont();
    static constexpr int kTitleBarControls = 120;

protected:
    ApfDialog(const QString& caption, const QString& startLabel, const QString& action, QWidget* parent);
    // Opens the window named `name` for the active console (an open one is
    // brought forward), loaded; null without a console.
    static ApfDialog* OpenFor(const QString& name, ApfDialog* (*make)(QWidget* parent));
    // Shows the file dialog; true when a file name is held afterwards.
    bool ChooseFile();
    // The caption followed by the file's path: the window widens up to the
    // screen's width to show it whole, and beyond that the path is shortened
    // in its middle.
    void setFileCaption(const QString& caption, const QString& path);
    // The window's column: the start channel, the list, the buttons.
    QVBoxLayout* body_;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
