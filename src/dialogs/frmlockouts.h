// "Search Skip Memory": the frequencies the scanner's searches pass over, or
// its locked-out talkgroup IDs, read when the window opens; "Done" keeps the
// ticked entries on the scanner and releases the others.
//
// What the window shows and where "Done" sends it (the list's kind and the
// console) is fixed when it opens. The console keeps polling meanwhile, and
// the scanner may have moved to a mode of the other kind by then, where the
// clearing keys would empty the other memory: "Done" then sends nothing and
// says so, and works again once the scanner is back. A list that could not be
// read in full is marked incomplete, and "Done" sends nothing for it, so no
// entry the user never saw is released. A "Done" that a broken reply stopped
// says where, and the window stays, so that "Done" can write the list again.
#pragma once

#include <QDialog>
#include <QPointer>

class CheckList;
class ConsoleWindow;
class StopRule;
class QLabel;
class QPushButton;

class frmLockouts : public QDialog {
    Q_OBJECT
public:
    // Opens the window modeless beside the active console (an open one is
    // brought forward). What the held L/O key and the "L" key call.
    static frmLockouts* Open();

    explicit frmLockouts(QWidget* parent = nullptr);

    CheckList* List1;
    QLabel* Label1;
    QLabel* Label2;        // says when the list is incomplete, or where "Done" stopped
    QPushButton* Command1; // "Done"
    QPushButton* Command2; // "Unlock All"

    enum class Kind { Frequencies, TalkgroupIds };

    // Reads the list from the scanner of the active console.
    void Form_Load();
    // "Done": writes the list back and closes the window.
    void Command1_Click();
    // "Unlock All": unticks every entry; nothing is sent.
    void Command2_Click();

    Kind kind() const { return kind_; }
    bool incomplete() const { return incomplete_; }

    // Which list a model's scanner shows in a mode ("BC895" or another
    // model); at "Done" the BC895XLT also counts "MD11" a talkgroup mode.
    static Kind KindFor(const QString& model, const QString& modeCode, bool atDone = false);

private:
    void readBc895(StopRule& rule);
    void readBc245Frequencies(StopRule& rule);
    void readBc245Ids(StopRule& rule);
    // Marks the list incomplete; where a broken reply stopped the reading,
    // Label2 says where.
    void markIncomplete(StopRule* rule = nullptr);
    void sayModeChanged();
    void say(const QString& text);
    // The rule's message, when one is owed, as the note; one that sends the
    // user to Connect keeps the window clear of it once the window is shown.
    bool tell(StopRule& rule, const QString& what, const QString& rest);
    void hideNote();
    // Places the controls top to bottom, each label as tall as its text
    // needs in the present font, and fits the window around them, within
    // its screen.
    void placeControls();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<ConsoleWindow> console_;
    bool bc895_ = false;
    Kind kind_ = Kind::Frequencies;
    bool incomplete_ = false;
    bool clearOfConnect_ = false;   // its note sends the user to Connect
};
