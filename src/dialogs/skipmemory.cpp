/*
 * Reads the scanner's skip-memory and lockout replies into list entries and builds the command
 * that keeps a frequency. SplitDump hands each carriage-return-ended line of a dump to FrequencyOf
 * or IdOf, and formats frequencies through FrequencyEntry; KeepCommand later reads such an entry
 * back into digits.
 */
#include "skipmemory.h"

#include "textrules.h"

#include <cmath>

namespace SkipMemory {

std::optional<double> FrequencyOf(const QString& line)
{
    const QString digits = Mid(line, 3);
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Example: digits "01465000" give 1465000 / 10000 = 146.5 MHz; the eight-digit cap keeps the
    // value at or under 9999.9999.
    return digits.toDouble() / 10000;
}

std::optional<QString> IdOf(const QString& line)
{
    const QString id = Mid(line, 3);
    if (id.trimmed().isEmpty())
        return std::nullopt;
    for (QChar c : id)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return std::nullopt;
    return id;
}

QString FrequencyEntry(double mhz)
{
    return Format(mhz, QStringLiteral("0.0000"));
}

std::optional<QString> KeepCommand(const QString& entry)
{
    const std::optional<double> mhz = ToNumber(entry);
    if (!mhz)
        return std::nullopt;
    // Example: "146.5000" becomes 1465000, so the command is "SS01465000"; the rounding stops a
    // product such as 1464999.9999 from losing a digit.
    return QStringLiteral("SS") + Format(std::round(*mhz * 10000), QStringLiteral("00000000"));
}

Dump SplitDump(const QString& reply, bool ids)
{
    Dump dump;
    // Walks the text by position: a long dump of short lines is read once,
    // not shifted down after every line.
    qsizetype at = 0;
    // The loop ends only when the rest of the reply is exactly "END". An empty reply, or a tail
    // with no carriage return, reaches the -1 branch below instead.
    while (QStringView(reply).mid(at) != QLatin1String("END")) {
        const qsizetype cr = reply.indexOf(QLatin1Char('\r'), at);
        if (cr < 0) {
            dump.complete = false;
            break;
        }
        const QString line = reply.mid(at, cr - at);
        at = cr + 1;
        if (ids) {
            if (const std::optional<QString> id = IdOf(line))
                dump.entries << *id;
            else
                dump.complete = false;
        } else if (const std::optional<double> f = FrequencyOf(line)) {
            dump.entries << FrequencyEntry(*f);
        } else {
            dump.complete = false;
        }
        // The reading stops at the first line that is no entry.
        if (!dump.complete)
            break;
    }
    return dump;
}

} // namespace SkipMemory
