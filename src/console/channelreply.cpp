// The channel and signal replies read as both consoles read them; the
// grid look-ups are in channeldisplay.cpp. No windows here, so the fuzz
// target reads the replies alone.
#include "channeldisplay.h"

#include "textrules.h"

namespace ChannelDisplay {

namespace {
// Digits as a number in a format; the text as it stands when it is no number.
QString formatted(const QString& digits, const QString& pattern)
{
    const std::optional<double> v = ToNumber(digits);
    return v ? Format(*v, pattern) : digits;
}
} // namespace

QString ChannelText(const QString& reply)
{
    return formatted(Mid(reply, 2, 3), QStringLiteral("###"));
}

QString ChannelFrequencyText(const QString& reply)
{
    return formatted(Mid(reply, 8, 3), QStringLiteral("##0")) + QLatin1Char('.') + Mid(reply, 11, 4);
}

QString SearchFrequencyText(const QString& reply)
{
    return formatted(Mid(reply, 8, 3), QStringLiteral("###")) + QLatin1Char('.') + Mid(reply, 11, 4);
}

std::optional<int> BankOf(const QString& channelText)
{
    const std::optional<int> ch = ToInteger(channelText);
    if (!ch)
        return std::nullopt;
    return (*ch - 1) / 30;
}

QString WithPriorityMark(const QString& channelText, const QString& priorityReply)
{
    const std::optional<double> p = ToNumber(Mid(priorityReply, 5, 3));
    const std::optional<double> ch = ToNumber(channelText);
    if (p && ch && *p == *ch)
        return QStringLiteral("P  ") + channelText;
    return channelText;
}

} // namespace ChannelDisplay
