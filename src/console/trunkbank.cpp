#include "trunkbank.h"

#include "flexgrid.h"
#include "gridlayout.h"
#include "textrules.h"

std::optional<int> TrunkedBank(const MSFlexGrid& channels, const QString& signalReply)
{
    const std::optional<double> units = ToNumber(Mid(signalReply, 8, 7));
    if (!units)
        return std::nullopt;
    const QString frequency = Format(*units / 10000, QStringLiteral("0.0000"));
    for (int r = 1; r <= 300; ++r)
        if (channels.TextMatrix(r, ChCol_Frequency) == frequency)
            return (r - 1) / 30;
    return std::nullopt;
}
