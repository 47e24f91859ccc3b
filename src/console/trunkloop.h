// What the trunk loops of both consoles do between their exchanges: they
// hold a polling tick for as long as the scanner stays in a talkgroup mode
// and yield to window events on every pass, so a pass must find out whether
// the console is still there to go on with.
#pragma once

class ConsoleWindow;

namespace TrunkLoop {

// Whether a loop of `console` may go on: the console is still open, its
// port is open, the exchanges still go to it (no swap happened), and the
// last one got its whole reply.
bool MayGoOn(const ConsoleWindow* console);
// Lets pending window events run once; false when the loop must end at once
// without another exchange (the console closed or swapped, or its port
// closed, meanwhile). The console is never touched after it is gone.
bool Yield(ConsoleWindow* console);

} // namespace TrunkLoop
