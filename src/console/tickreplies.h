// The small replies the polling ticks cut apart: the signal level, the
// talkgroup slot on display ("IC") and the talkgroup ID lines, as each
// scanner sends them. No windows here, so the fuzz target reads them alone.
#pragma once

#include <QString>
#include <optional>

namespace TickReplies {

// The S-meter bars (0 to 4) that the level in positions 2-4 of the reply to
// "SG" lights; none for a level outside the meter's ranges or no number, and
// the bars then stay as they are. The fifth bar is never lit.
std::optional<int> SignalBars(const QString& signalReply);

// The reply to "IC": the list letter (position 4); the slot "1" to "10"
// (position 5, where "0" and anything but a digit stand for slot 10); the
// talkgroup ID (positions 7-12), with the "-" that the BC245XLT writes as
// U+00FE read as "-".
QString IdListLetter(const QString& icReply);
QString IdSlotText(const QString& icReply);
QString IdChannelId(const QString& icReply);

// The BC895XLT's reply to "IDN": the ID in positions 9-14; none when those
// are empty or the reply holds an "E" anywhere.
std::optional<QString> IdReportId(const QString& idnReply);
// A line the BC895XLT sends unasked: an ID report when position 4 is "S",
// the ID in positions 6-11; none otherwise.
std::optional<QString> Bc895UnaskedId(const QString& line);
// A line the BC245XLT sends unasked: "ID" in positions 1-2 and no "E"
// anywhere, the ID text in positions 5-11; none otherwise.
std::optional<QString> Bc245UnaskedId(const QString& line);

// An ID as the display shows it: as received when it holds a "-",
// otherwise the number in `pattern` ("#####0", "######"); none when it is
// no number.
std::optional<QString> IdDisplayText(const QString& id, const QString& pattern);

} // namespace TickReplies
