/*
 * Builds and reads the scanner's channel memory commands as plain strings: three-digit channel
 * numbers, fields at fixed reply positions, eight-digit frequency fields and N/F flag suffixes.
 * The caller passes in the 40-entry tone table, which is shared by ParseReply and ToneCommands.
 */
#include "channelcommands.h"

#include "textrules.h"

#include <cmath>

namespace ChannelCommands {

namespace {

QString threeDigits(int channel)
{
    // Pads the number to three digits, so 7 becomes "007".
    return Format(channel, QStringLiteral("000"));
}

bool asciiDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The last field read, the tone code, ends at position 33.
constexpr int kReplyLength = 33;

} // namespace

QString ReadCommand(int channel)
{
    return QStringLiteral("PM") + threeDigits(channel);
}

std::optional<Record> ParseReply(const QString& reply, int channel, const std::array<QString, 40>& tones)
{
    // The reply must be long enough, echo this channel at positions 2 to 4, and hold seven ASCII
    // digits at positions 8 to 14.
    if (reply.size() < kReplyLength || Mid(reply, 2, 3) != threeDigits(channel) || !asciiDigits(Mid(reply, 8, 7)))
        return std::nullopt;
    Record r;
    // For example, the digits "1465200" give 146 followed by ".5200", so "146.5200". The digits
    // "0465200" give "46.5200", because ##0 drops leading zeros.
    r.frequency = Format(*ToNumber(Mid(reply, 8, 3)), QStringLiteral("##0")) + QLatin1Char('.') + Mid(reply, 11, 4);
    r.trunk = Mid(reply, 16, 2) == QLatin1String("TN");
    r.delay = Mid(reply, 19, 2) == QLatin1String("DN");
    r.lockout = Mid(reply, 22, 2) == QLatin1String("LN");
    r.line = Mid(reply, 28, 2) == QLatin1String("RN");
    // A tone code that is not a number, or lies outside 0 to 39, leaves tone unset.
    if (const std::optional<int> k = ToInteger(Mid(reply, 32, 2)); k && *k >= 0 && *k <= 39)
        r.tone = tones[static_cast<size_t>(*k)];
    return r;
}

std::optional<QString> FrequencyField(const QString& mhz)
{
    const std::optional<double> v = ToNumber(mhz);
    if (!v)
        return std::nullopt;
    // For example, 146.52 MHz becomes 1465200 units of 100 Hz and is written "01465200". Negative
    // values, and values above 9999.9999 MHz, are refused.
    const double units = std::round(*v * 10000);
    if (!(units >= 0 && units <= 99999999))
        return std::nullopt;
    return Format(units, QStringLiteral("00000000"));
}

QString WriteCommand(int channel, const QString& field)
{
    return ReadCommand(channel) + QLatin1Char(' ') + field;
}

QString SelectCommand(int channel)
{
    return QStringLiteral("MA") + threeDigits(channel);
}

QString FlagCommand(const QString& letters, bool on)
{
    return letters + (on ? QLatin1Char('N') : QLatin1Char('F'));
}

QStringList ToneCommands(const QString& tone, const std::array<QString, 40>& tones)
{
    if (tone.isEmpty())
        return {QStringLiteral("CS00")};
    QStringList out;
    // Each entry equal to the text adds a command. A non-empty text that matches no entry yields
    // an empty list.
    for (int k = 0; k < 40; ++k)
        if (tones[static_cast<size_t>(k)] == tone)
            out << QStringLiteral("CS") + Format(k, QStringLiteral("00"));
    return out;
}

QStringList BankKeys(bool bc245, int bank)
{
    // Bank 0 is keyed as "KEY02 1" on the BC245XLT and as "KEY21 A" on the BC895XLT.
    const QString key = bc245 ? QStringLiteral("KEY02 ") + QString::number(bank + 1)
                              : QStringLiteral("KEY21 ") + QChar(QLatin1Char('A').unicode() + bank);
    return {QStringLiteral("KEY13H"), key, QStringLiteral("KEY04")};
}

} // namespace ChannelCommands
