// "Select Trunking System Type": the trunking system type of the BC245XLT
// bank that the conventional upload is programming, sent with "TR". The
// upload shows it modal and waits until it closes.
#pragma once

#include <QWidget>
#include <functional>

class ComboBox;
class StopRule;
class QLabel;
class QLineEdit;
class QPushButton;

class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;        // the information line
    ComboBox* Combo1;      // the system type
    QLabel* BFLabel;
    QLineEdit* BFText;     // base frequency in MHz
    QLabel* OSLabel;
    ComboBox* Combo2;      // offset step
    QPushButton* Command1; // "Continue"

    void Form_Load();
    void Combo1_Click();
    void Command1_Click();

    // Loads and shows the window modal over `owner`, and returns once it has
    // closed, however it closed. Window events run meanwhile (a local event
    // loop), so a test answers it through ShownHook or a queued action.
    // Within an operation its exchanges keep the operation's `rule`, at
    // `where`: a broken reply closes the window and sends nothing more.
    static void ShowModal(QWidget* owner, StopRule* rule = nullptr, const QString& where = QString());
    // Called with the window just shown (tests).
    static std::function<void(Form3*)> ShownHook;

signals:
    void Unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Continue is offered only for a command the scanner can take.
    void updateContinue();
    // One exchange, within the operation when there is one.
    QString send(const QString& command);
    bool stopped() const;
    // Label2's new text may take more lines than the window has room for:
    // the window grows to show it whole, and stays on its screen.
    void fitLabel2();

    StopRule* rule_ = nullptr;
    QString where_;
};
