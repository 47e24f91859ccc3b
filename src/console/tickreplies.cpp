#include "tickreplies.h"

#include "textrules.h"

namespace TickReplies {

std::optional<int> SignalBars(const QString& signalReply)
{
    const std::optional<int> level = ToInteger(Mid(signalReply, 2, 3));
    if (!level)
        return std::nullopt;
    if (*level >= 13 && *level <= 15)
        return 0;
    if (*level >= 16 && *level <= 17)
        return 1;
    if (*level >= 18 && *level <= 20)
        return 2;
    if (*level >= 21 && *level <= 23)
        return 3;
    if (*level >= 24 && *level <= 26)
        return 4;
    return std::nullopt;
}

QString IdListLetter(const QString& icReply)
{
    return Mid(icReply, 4, 1);
}

QString IdSlotText(const QString& icReply)
{
    const QString digit = Mid(icReply, 5, 1);
    if (digit.isEmpty() || digit.at(0) < QLatin1Char('1') || digit.at(0) > QLatin1Char('9'))
        return QStringLiteral("10");
    return digit;
}

QString IdChannelId(const QString& icReply)
{
    QString id = Mid(icReply, 7, 6);
    id.replace(QChar(0x00FE), QLatin1Char('-'));
    return id;
}

std::optional<QString> IdReportId(const QString& idnReply)
{
    const QString id = Mid(idnReply, 9, 6);
    if (id.isEmpty() || idnReply.contains(QLatin1Char('E')))
        return std::nullopt;
    return id;
}

std::optional<QString> Bc895UnaskedId(const QString& line)
{
    if (Mid(line, 4, 1) != QLatin1String("S"))
        return std::nullopt;
    return Mid(line, 6, 6);
}

std::optional<QString> Bc245UnaskedId(const QString& line)
{
    if (!line.startsWith(QLatin1String("ID")) || line.contains(QLatin1Char('E')))
        return std::nullopt;
    return Mid(line, 5, 7);
}

std::optional<QString> IdDisplayText(const QString& id, const QString& pattern)
{
    if (id.contains(QLatin1Char('-')))
        return id;
    const std::optional<double> n = ToNumber(id);
    if (!n)
        return std::nullopt;
    return Format(*n, pattern);
}

} // namespace TickReplies
