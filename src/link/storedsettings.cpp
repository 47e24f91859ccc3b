/*
 * Each reader fetches its setting through GetSetting with its default and turns the text into a
 * value or none with the text rules' ToNumber or ToInteger. BoxValue serves the check boxes and
 * TruthValue the one true/false setting. Bc895BaudEntry and Bc245BaudEntry take a rate text, such
 * as the one BaudRate returns, and map it to a list entry.
 */
#include "storedsettings.h"

#include "settings.h"
#include "textrules.h"

#include <cmath>

namespace StoredSettings {

namespace {

// A check box value.
std::optional<bool> BoxValue(const QString& text)
{
    // ToInteger rounds halves to even before the range check, so "0.6" and "2.5" both read as
    // ticked, while "-0.4" rounds to 0 and reads as clear.
    const std::optional<int> v = ToInteger(text);
    if (!v || *v < 0 || *v > 2)
        return std::nullopt;
    return *v > 0;
}

// A truth value.
std::optional<bool> TruthValue(const QString& text)
{
    // The words are tried before any number, so "TRUE" gives true, "0.0" false, "-1" true, and
    // "yes" none.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> v = ToNumber(text))
        return *v != 0;
    return std::nullopt;
}

} // namespace

std::optional<int> ComPort()
{
    return ToInteger(GetSetting(QStringLiteral("Options"), QStringLiteral("COM"), QStringLiteral("1")));
}

QString PortDevice(int n)
{
    return GetSetting(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(n), QString());
}

std::optional<bool> KeyBeep()
{
    return BoxValue(GetSetting(QStringLiteral("Options"), QStringLiteral("Keybeep"), QStringLiteral("1")));
}

std::optional<bool> BankBox(const QString& section, int index)
{
    return BoxValue(GetSetting(section, QString::number(index), QStringLiteral("0")));
}

QString BaudRate(const QString& section)
{
    return GetSetting(section, QStringLiteral("Baudrate"), QStringLiteral("9600"));
}

std::optional<int> Bc895BaudEntry(const QString& rate)
{
    const std::optional<double> v = ToNumber(rate);
    if (!v)
        return std::nullopt;
    // For example, 4800 gives 0, and 9600 or "9600.0" gives 1. 2400 gives -0.5 and 19200 gives 3,
    // and both are refused.
    const double i = *v / 4800 - 1;
    if (i != 0 && i != 1)
        return std::nullopt;
    return static_cast<int>(i);
}

std::optional<int> Bc245BaudEntry(const QString& rate)
{
    // The match is on the exact text, so "9600.0" or " 9600" gives none here, though the BC895
    // reader accepts both.
    static const char* const rates[] = {"2400", "4800", "9600", "19200"};
    for (int i = 0; i < 4; ++i)
        if (rate == QLatin1String(rates[i]))
            return i;
    return std::nullopt;
}

QString LastFrequencyFile(const QString& section)
{
    return GetSetting(section, QStringLiteral("LastFreqFile"), QString());
}

std::optional<long> BackColor()
{
    const std::optional<double> colour =
        ToNumber(GetSetting(QStringLiteral("Colors"), QStringLiteral("Backcolor"), QStringLiteral("8454143")));
    // The range is checked before rounding, so "-0.3" gives none, and "255.5" gives 256 because
    // lround rounds halves away from zero.
    if (!colour || *colour < 0 || *colour > 0xFFFFFF)
        return std::nullopt;
    return std::lround(*colour);
}

std::optional<bool> ActiveBanksView()
{
    return TruthValue(GetSetting(QStringLiteral("BC245"), QStringLiteral("TrunkedView"), QStringLiteral("True")));
}

} // namespace StoredSettings
