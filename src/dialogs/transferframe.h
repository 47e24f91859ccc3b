// The frame the four transfer dialogs share: a bank list with a check box
// before each bank, the dialog's action button (Command1), "Cancel" and
// "Select All". Each dialog adds what its action does. While a transfer runs
// the action buttons of every transfer dialog are greyed, and closing the
// running dialog (Cancel or its close box) asks the run to stop after the
// exchange under way; the window closes once it has.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// How the bank list names the banks: "A (1 to 30)" ... for the conventional
// dialogs, "1  (1 to 30)" ... for the trunked ones.
enum class BankNaming { Letters, Numbers };

class TransferFrame : public QWidget {
    Q_OBJECT
public:
    TransferFrame(const QString& caption, const QString& prompt, const QString& action, BankNaming naming,
                  QWidget* parent = nullptr);

    static QStringList BankEntries(BankNaming naming);

    QLabel* Label1;
    QListWidget* List1;      // entry i stands for bank i
    QPushButton* Command1;   // the action
    QPushButton* Command2;   // "Cancel"
    QPushButton* Command3;   // "Select All"

    bool BankTicked(int bank) const;
    void setBankTicked(int bank, bool ticked);

    virtual void Command1_Click() = 0;
    void Command2_Click();
    void Command3_Click();

    // Set by the transfer while it runs on this dialog.
    void setRunning(bool running);
    bool running() const { return running_; }
    // The user closed the window while the transfer ran.
    bool stopRequested() const { return stopRequested_; }

    // Greys or restores the action button of every open transfer dialog, as
    // a transfer begins or ends.
    static void UpdateActions();

protected:
    // Runs the dialog's transfer and closes the window once it has run, or
    // once it stopped because the user closed the window. The transfer
    // returns false when it could not start or it stopped early: the window
    // then stays, with what the user set in it, so that the user can run it
    // again.
    void RunTransfer(bool (*transfer)(TransferFrame* dialog));
    void closeEvent(QCloseEvent* event) override;

private:
    bool running_ = false;
    bool stopRequested_ = false;
};
