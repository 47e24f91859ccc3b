// The scanner identity as the start-up and the polling ticks read it from
// the reply to "SI".
#pragma once

#include <QString>

class ConsoleWindow;

namespace Module1 {

// The start-up detection: "ERR" is a BC895XLT, anything else a BC245XLT.
// Sets the identity and returns the model, "BC895" or "BC245".
QString DetectModel(const QString& reply);

// The "SI" check of a polling tick, after its exchange: when the reply keeps
// the console, the identity is refreshed, SwitchingScanners cleared and true
// returned; otherwise the consoles have been swapped and the tick must end.
// The BC895XLT console hands over only on a whole BC245XLT identity; any
// other reply it does not know changes nothing (true).
bool ModelCheck(ConsoleWindow* console, const QString& reply);

// What a reply to "SI" on the console's line tells of who answers there
// ("ERR": a BC895XLT; a whole BC245XLT identity: its serial number); any
// other reply tells nothing.
void NoteWhoAnswers(ConsoleWindow* console, const QString& reply);

} // namespace Module1
