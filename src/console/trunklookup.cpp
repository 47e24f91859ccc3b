/*
 * Connects the grid-free lookups of TrunkLookup to the channel grid, and searches one bank's rows
 * of the talkgroup grid for a talkgroup's tag.
 */
#include "trunklookup.h"

#include "flexgrid.h"
#include "gridlayout.h"

namespace TrunkLookup {

ChannelFrequencies FrequenciesOf(const MSFlexGrid& channels)
{
    // The function keeps a reference to the grid, so it must not be called after the grid is gone.
    return [&channels](int row) { return channels.TextMatrix(row, ChCol_Frequency); };
}

std::optional<int> ChannelRowOf(const MSFlexGrid& channels, const QString& frequency)
{
    return FirstChannelRow(frequency, FrequenciesOf(channels));
}

std::optional<QString> TalkgroupTag(const MSFlexGrid& talkgroups, int bank, const QStringList& forms)
{
    std::optional<QString> tag;
    // Bank b covers talkgroup rows 100b+1 to 100b+100; bank 2 is rows 201 to 300.
    for (int r = 100 * bank + 1; r <= 100 * bank + 100; ++r) {
        const QString id = talkgroups.TextMatrix(r, TgCol_Id);
        if (id.isEmpty())
            continue;
        for (const QString& form : forms) {
            if (!form.isEmpty() && form == id) {
                tag = talkgroups.TextMatrix(r, TgCol_Alpha);
                // This leaves only the loop over forms; later rows are still searched, so the last
                // matching row wins.
                break;
            }
        }
    }
    return tag;
}

} // namespace TrunkLookup
