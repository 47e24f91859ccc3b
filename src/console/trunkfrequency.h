// The frequency a trunking scanner stands on (its control channel), as a
// "SG" or "WI" reply gives it, and the trunked bank it belongs to: the bank
// of the first channel that holds it. No widgets, so that the readers can be
// fuzzed on their own; the channel grid is reached through `frequencyAt`.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace TrunkLookup {

// The frequency text of channel `row` (1 to 300).
using ChannelFrequencies = std::function<QString(int row)>;

// The frequency of a reply's positions 8-14 (100 Hz units) in MHz; none when
// they are no number.
std::optional<double> ReplyMHz(const QString& reply);
// That frequency as the channel grid writes it ("0.0000"); none when the
// reply holds no number there.
std::optional<QString> ReplyFrequencyText(const QString& reply);

// The first channel row (1 to 300) whose frequency text is `frequency`; none
// for the empty text or when no row holds it.
std::optional<int> FirstChannelRow(const QString& frequency, const ChannelFrequencies& frequencyAt);
// The bank (0 to 9) of a channel row.
inline int BankOfRow(int row) { return (row - 1) / 30; }

// The bank of the first channel that holds a reply's frequency; none when the
// reply holds no number there or no channel holds it.
std::optional<int> BankOfReply(const QString& reply, const ChannelFrequencies& frequencyAt);

} // namespace TrunkLookup
