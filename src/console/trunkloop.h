// What the trunk loops of both consoles do between their exchanges: they
// hold a polling tick for as long as the scanner stays in a talkgroup mode
// and yield to window events on every pass, so a pass must find out whether
// the console is still there to go on with; and how a loop ends.
#pragma once

#include <QPointer>
#include <QString>

class ConsoleWindow;

namespace TrunkLoop {

// Lets pending window events run once; false when a loop of `console` must
// end at once without another exchange of its own (the console closed or
// swapped, its port closed, or a reply of the loop's own broke: what ran
// during the yield, a key or a transfer from the menu, answers for its own
// exchanges). The console is never touched after it is gone.
bool Yield(ConsoleWindow* console);

// The steps of the loops' passes, each named on the status line when one of
// its replies breaks.
enum class Step {
    ReportsOn,          // "IDN": ID reports on
    Talkgroup,          // "IDN" of the ID report loop: the talkgroup ID
    SentTalkgroup,      // a talkgroup ID line the scanner sent unasked
    ControlFrequency,   // "SG", "WI": the frequency the scanner is on
    IdFormat,           // "AF": decimal or agency-fleet-subfleet IDs
    SearchKey,          // "KEY09"
    Delay,              // "DL"
    Light,              // "LT"
    ReportsOff,         // "IDF"
    Mode,               // "MD"
};

// One run of a loop of `console` (`what`: "the talkgroup search").
class Loop {
public:
    Loop(ConsoleWindow* console, const QString& what);

    // The step whose exchanges follow: the place the console's status line
    // names when one of the loop's replies breaks.
    void at(Step step);
    // Yield() for the loop's console.
    bool yield();
    // Ends the loop, however it ended: its closing command (ID reports off)
    // while the console is open, still the active one and its port open,
    // also after a broken reply. When a reply of the loop broke, the
    // console's status line says which and that polling went on. True when
    // the link still stands afterwards, so that the console may poll on.
    bool end(const QString& closing);

private:
    QPointer<ConsoleWindow> console_;
    QString what_;
    QString place_;
};

} // namespace TrunkLoop
