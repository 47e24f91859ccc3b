/*
 * Takes the text before a hit line's first " - " and accepts it only when it has a shape a grid
 * cell takes. The text is returned as found, not normalised.
 */
#include "hitfields.h"

#include "textrules.h"

#include <QRegularExpression>

namespace HitFields {

QString Field(const QString& line)
{
    const qsizetype dash = line.indexOf(QLatin1String(" - "));
    return (dash < 0 ? line : line.left(dash)).trimmed();
}

std::optional<QString> Frequency(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,4}(\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString f = Field(line);
    // "." misses the pattern, and "0" matches it but fails the above-zero test below.
    if (!form.match(f).hasMatch())
        return std::nullopt;
    const std::optional<double> mhz = ToNumber(f);
    // A long fraction can round four digits up to 10000, which no grid cell holds.
    if (!mhz || !(*mhz > 0) || !(*mhz < 10000))
        return std::nullopt;
    return f;
}

std::optional<QString> TalkgroupId(const QString& line)
{
    static const QRegularExpression form(QStringLiteral("^[0-9-]{1,7}$"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    const QString id = Field(line);
    // A digit is required, so "---" is refused although it fits the pattern.
    if (!form.match(id).hasMatch() || !id.contains(digit))
        return std::nullopt;
    return id;
}

} // namespace HitFields
