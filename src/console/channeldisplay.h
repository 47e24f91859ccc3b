// What both consoles read the same way from the scanner's channel and
// signal replies, and how they look a frequency up in the channel grid.
#pragma once

#include <QString>
#include <optional>

class MSFlexGrid;

namespace ChannelDisplay {

// Channel number text of a channel reply: positions 2-4 without leading zeros.
QString ChannelText(const QString& reply);
// Channel frequency text: positions 8-10 as "##0", ".", positions 11-14.
QString ChannelFrequencyText(const QString& reply);
// Search frequency text (signal or frequency reply): positions 8-10 as
// "###", ".", positions 11-14.
QString SearchFrequencyText(const QString& reply);
// Bank 0..9 of a channel number text: (channel - 1) / 30; none when it is no number.
std::optional<int> BankOf(const QString& channelText);
// Channel text with the priority mark "P  " when positions 5-7 of the reply
// to "PC " and the bank letter hold this channel.
QString WithPriorityMark(const QString& channelText, const QString& priorityReply);

// The tag of the channel shown: the first grid row whose frequency and
// channel number match ends the search. Empty when none matched or it has no tag.
QString ChannelTag(const MSFlexGrid& grid, const QString& channelText, const QString& frequency);
// The tag of a frequency: the first grid row with that frequency ends the
// search. Empty when none matched or it has no tag.
QString FrequencyTag(const MSFlexGrid& grid, const QString& frequency);

} // namespace ChannelDisplay
