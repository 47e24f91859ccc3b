/*
 * Turns the frequency field of an SG reply into MHz text and finds the bank of the first channel
 * row holding exactly that text.
 */
#include "trunkfrequency.h"

#include "gridlayout.h"
#include "textrules.h"

namespace TrunkLookup {

std::optional<double> ReplyMHz(const QString& reply)
{
    const std::optional<double> units = ToNumber(Mid(reply, 8, 7));
    if (!units)
        return std::nullopt;
    // Positions 8-14 hold 100 Hz units, so 1465200 becomes 146.52 MHz.
    return *units / 10000;
}

std::optional<QString> ReplyFrequencyText(const QString& reply)
{
    const std::optional<double> mhz = ReplyMHz(reply);
    if (!mhz)
        return std::nullopt;
    return Format(*mhz, QStringLiteral("0.0000"));
}

std::optional<int> FirstChannelRow(const QString& frequency, const ChannelFrequencies& frequencyAt)
{
    // An empty frequency never matches, not even against empty cells.
    if (frequency.isEmpty())
        return std::nullopt;
    // Row 0 is not searched, and the comparison is on formatted text, so "146.5200" matches only a
    // cell with exactly that text.
    for (int r = 1; r < kChannelRows; ++r)
        if (frequencyAt(r) == frequency)
            return r;
    return std::nullopt;
}

std::optional<int> BankOfReply(const QString& reply, const ChannelFrequencies& frequencyAt)
{
    const std::optional<QString> frequency = ReplyFrequencyText(reply);
    if (!frequency)
        return std::nullopt;
    const std::optional<int> row = FirstChannelRow(*frequency, frequencyAt);
    if (!row)
        return std::nullopt;
    return BankOfRow(*row);
}

} // namespace TrunkLookup
