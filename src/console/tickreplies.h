// Small replies the polling ticks cut apart: the signal level and the list
// letter of the talkgroup slot on display. No windows here, so the fuzz
// target reads them alone.
#pragma once

#include <QString>
#include <optional>

namespace TickReplies {

// The S-meter bars (0 to 4) that the level in positions 2-4 of the reply to
// "SG" lights; none for a level outside the meter's ranges or no number, and
// the bars then stay as they are. The fifth bar is never lit.
std::optional<int> SignalBars(const QString& signalReply);

// The list letter of a reply to "IC" (position 4).
QString IdListLetter(const QString& icReply);

} // namespace TickReplies
