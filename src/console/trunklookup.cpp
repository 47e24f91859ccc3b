#include "trunklookup.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "textrules.h"

namespace TrunkLookup {

std::optional<double> ReplyMHz(const QString& reply)
{
    const std::optional<double> units = ToNumber(Mid(reply, 8, 7));
    if (!units)
        return std::nullopt;
    return *units / 10000;
}

std::optional<int> ChannelRowOf(const MSFlexGrid& channels, const QString& frequency)
{
    if (frequency.isEmpty())
        return std::nullopt;
    for (int r = 1; r < kChannelRows; ++r)
        if (channels.TextMatrix(r, ChCol_Frequency) == frequency)
            return r;
    return std::nullopt;
}

std::optional<QString> TalkgroupTag(const MSFlexGrid& talkgroups, int bank, const QStringList& forms)
{
    std::optional<QString> tag;
    for (int r = 100 * bank + 1; r <= 100 * bank + 100; ++r) {
        const QString id = talkgroups.TextMatrix(r, TgCol_Id);
        if (id.isEmpty())
            continue;
        for (const QString& form : forms) {
            if (!form.isEmpty() && form == id) {
                tag = talkgroups.TextMatrix(r, TgCol_Alpha);
                break;
            }
        }
    }
    return tag;
}

} // namespace TrunkLookup
