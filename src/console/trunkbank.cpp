/*
 * Adapts the channel grid to TrunkLookup's frequency-based bank search.
 */
#include "trunkbank.h"

#include "trunklookup.h"

std::optional<int> TrunkedBank(const MSFlexGrid& channels, const QString& signalReply)
{
    return TrunkLookup::BankOfReply(signalReply, TrunkLookup::FrequenciesOf(channels));
}
