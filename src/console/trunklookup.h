// The grid look-ups of the trunk displays: the trunked bank is the bank
// whose channels hold the frequency the scanner stands on (the control
// channel), and a talkgroup's tag is looked up in that bank's part of the
// talkgroup grid.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class MSFlexGrid;

namespace TrunkLookup {

// The frequency of a reply's positions 8-14 (100 Hz units) in MHz; none when
// they are no number.
std::optional<double> ReplyMHz(const QString& reply);
// The first channel row (1 to 300) whose frequency text is `frequency`; none
// for the empty text or when no row holds it.
std::optional<int> ChannelRowOf(const MSFlexGrid& channels, const QString& frequency);
// The bank (0 to 9) of a channel row.
inline int BankOfRow(int row) { return (row - 1) / 30; }

// The tag of a talkgroup in bank `bank` of the talkgroup grid: every row of
// the bank whose ID equals one of `forms` (empty forms never match) gives its
// tag, the last one winning; none when no row matched.
std::optional<QString> TalkgroupTag(const MSFlexGrid& talkgroups, int bank, const QStringList& forms);

} // namespace TrunkLookup
