// What the trunk loops of both consoles do between their exchanges: they
// hold a polling tick for as long as the scanner stays in a talkgroup mode
// and yield to window events on every pass, so a pass must find out whether
// the console is still there to go on with; and how a loop ends.
#pragma once

class ConsoleWindow;
class QString;

namespace TrunkLoop {

// Whether a loop of `console` may go on: the console is still open, its
// port is open, the exchanges still go to it (no swap happened), and no
// exchange of the loop has broken.
bool MayGoOn(const ConsoleWindow* console);
// Lets pending window events run once; false when the loop must end at once
// without another exchange of its own (the console closed or swapped, its
// port closed, or a reply broke). The console is never touched after it is
// gone.
bool Yield(ConsoleWindow* console);
// Ends a loop of `console` (`what`: "the talkgroup search"), however it
// ended: its closing command (ID reports off) while the console is open,
// still the active one and its port open, also after a broken reply; when a
// broken reply ended the loop the console's status line says so. True when
// the link still stands afterwards, so that the console may poll on.
bool End(ConsoleWindow* console, const QString& closing, const QString& what);

} // namespace TrunkLoop
