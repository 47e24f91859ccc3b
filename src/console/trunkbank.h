// The trunked bank a scanner works on, found from the frequency it is on:
// the bank of the first channel in the channel grid that holds it.
#pragma once

#include <QString>
#include <optional>

class MSFlexGrid;

// Positions 8-14 of a "SG" reply (the frequency in 100 Hz units) as MHz with
// four decimals, compared exactly with the frequency column of channels 1 to
// 300; the first match decides the bank (0 for channels 1-30 ...). None when
// the reply holds no number there or no channel holds the frequency.
std::optional<int> TrunkedBank(const MSFlexGrid& channels, const QString& signalReply);
