/*
 * Reads talkgroup IDs out of the scanner's replies and unasked lines by fixed character positions,
 * turns them into the text the displays show, and converts IDs between the decimal and
 * agency-fleet-subfleet forms through Module1's bit-string helpers. The functions hold no state of
 * their own; the only shared value is the constant no-talkgroup text.
 */
#include "trunkids.h"

#include "module1.h"
#include "textrules.h"

#include <cmath>
#include <stdexcept>

namespace TrunkIds {

const QString kNoTalkgroup = QStringLiteral("- -   - - -");

std::optional<QString> ReportedId(const QString& idnReply)
{
    const QString id = Mid(idnReply, 9, 6);
    // The "E" test looks at the whole reply, not only the ID field.
    if (id.isEmpty() || idnReply.contains(QLatin1Char('E')))
        return std::nullopt;
    return id;
}

std::optional<QString> UnsolicitedId(const QString& line)
{
    if (Mid(line, 4, 1) != QLatin1String("S"))
        return std::nullopt;
    return Mid(line, 6, 6);
}

QString WithDashes(const QString& text)
{
    QString s = text;
    s.replace(QChar(0x00FE), QLatin1Char('-'));
    return s;
}

bool IsIdLine(const QString& line)
{
    return Left(line, 2) == QLatin1String("ID");
}

QString IdLineId(const QString& line)
{
    return WithDashes(Mid(line, 5, 7));
}

bool IdLineHasNoTalkgroup(const QString& line)
{
    return line.contains(QLatin1Char('E'));
}

QString DisplayText(const QString& id, const QString& pattern)
{
    // An ID holding a dash is never reformatted; any other ID goes through Format only when
    // ToNumber can read it.
    if (id.contains(QLatin1Char('-')))
        return id;
    const std::optional<double> n = ToNumber(id);
    return n ? Format(*n, pattern) : id;
}

QString SlotText(const QString& icReply)
{
    const QString digit = Mid(icReply, 5, 1);
    // A reply too short to reach position 5 also yields "10".
    if (digit.size() == 1 && digit.at(0) >= QLatin1Char('1') && digit.at(0) <= QLatin1Char('9'))
        return digit;
    return QStringLiteral("10");
}

namespace {

// A whole number from lo to hi, or none.
std::optional<int> wholeIn(const QString& text, int lo, int hi)
{
    const std::optional<double> v = ToNumber(text);
    // Rejecting fractions and out-of-range values here makes both converters return empty forms
    // instead of wrong ones.
    if (!v || *v != std::floor(*v) || *v < lo || *v > hi)
        return std::nullopt;
    return static_cast<int>(*v);
}

// A part of the agency-fleet-subfleet form as the low `digits` binary digits
// of its 11-digit bit string (read as a number and written with that many
// zeros, which keeps them for a part in range).
QString lowBits(int part, int digits)
{
    const QString bits = Module1::ToBinaryString(part);
    // With an 11-digit bit string, 9 gives "00000001001", read as the number 1001 and written as
    // "1001" with four digits.
    return Format(ToNumber(bits).value_or(0), QString(digits, QLatin1Char('0')));
}

} // namespace

OtherForms FromDecimal(const QString& id)
{
    std::optional<int> n = wholeIn(id, 0, 2047);
    if (!n)
        return {};
    int value = *n;
    // For 1234 the bits are "10011010010": "1001" gives agency 09, "1010" gives fleet 10, "010"
    // gives subfleet 2, so the forms are "09-102" and "09-10-".
    const QString bits = Module1::ToBinaryString(value);
    const QString agency = Format(Module1::BitsToValue(bits.mid(0, 4)), QStringLiteral("00"));
    const QString fleet = Format(Module1::BitsToValue(bits.mid(4, 4)), QStringLiteral("00"));
    const QString subfleet = Format(Module1::BitsToValue(bits.mid(8, 3)), QStringLiteral("0"));
    return {agency + QLatin1Char('-') + fleet + subfleet, agency + QLatin1Char('-') + fleet + QLatin1Char('-')};
}

OtherForms FromAfs(const QString& id)
{
    const std::optional<int> agency = wholeIn(Mid(id, 1, 2), 0, 15);
    const std::optional<int> fleet = wholeIn(Mid(id, 4, 2), 0, 15);
    const std::optional<int> subfleet = wholeIn(Mid(id, 6, 1), 0, 7);
    if (!agency || !fleet || !subfleet)
        return {};
    // For "09-102" this joins "1001", "1010" and "010" into "10011010010", which converts back to
    // 1234 and is written as "001234".
    const QString bits = lowBits(*agency, 4) + lowBits(*fleet, 4) + lowBits(*subfleet, 3);
    // A bit string BinaryToInteger rejects ends as empty forms rather than an exception.
    try {
        return {Format(Module1::BinaryToInteger(bits), QStringLiteral("000000")), QStringLiteral("XXXX")};
    } catch (const std::invalid_argument&) {
        return {};
    }
}

QString TrunkTypeName(const QString& word)
{
    // "E2-900" is shown as itself: the system type dialog names the same type so.
    static const char* const known[][2] = {{"TYPE1", "E1"},         {"E2-800", "E2-800"}, {"E2-900", "E2-900"},
                                           {"E2-VHF", "E2-VHF"},    {"E2-UHF", "E2-UHF"}, {"EDACS", "EDACS"}};
    for (const auto& k : known)
        if (word == QLatin1String(k[0]))
            return QString::fromLatin1(k[1]).leftJustified(11, QLatin1Char(' '));
    return QString();
}

} // namespace TrunkIds
