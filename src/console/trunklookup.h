// The grid look-ups of the trunk displays: the trunked bank is the bank
// whose channels hold the frequency the scanner stands on (the control
// channel), and a talkgroup's tag is looked up in that bank's part of the
// talkgroup grid.
#pragma once

#include "trunkfrequency.h"

#include <QString>
#include <QStringList>
#include <optional>

class MSFlexGrid;

namespace TrunkLookup {

// The frequency column of the channel grid, row by row.
ChannelFrequencies FrequenciesOf(const MSFlexGrid& channels);
// The first channel row (1 to 300) of the grid whose frequency text is
// `frequency`; none for the empty text or when no row holds it.
std::optional<int> ChannelRowOf(const MSFlexGrid& channels, const QString& frequency);

// The tag of a talkgroup in bank `bank` of the talkgroup grid: every row of
// the bank whose ID equals one of `forms` (empty forms never match) gives its
// tag, the last one winning; none when no row matched.
std::optional<QString> TalkgroupTag(const MSFlexGrid& talkgroups, int bank, const QStringList& forms);

} // namespace TrunkLookup
