// The frequency a trunking scanner stands on, read from a "SG" or "WI" reply,
// and the trunked bank found from it in the channel grid. The input's first
// line is the reply, each further line the frequency text of the next channel.
// No reply may crash the reading; a frequency read must be the reply's own,
// written as the grid writes it, and a bank found must be that of the first
// channel that holds it.
#include "fuzzcheck.h"
#include "textrules.h"
#include "trunkfrequency.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString reply = lines.takeFirst();
    const TrunkLookup::ChannelFrequencies channels = [&lines](int row) {
        check(row >= 1 && row <= 300);
        return row <= lines.size() ? lines[row - 1] : QStringLiteral("0.0000");
    };

    const std::optional<double> field = ToNumber(Mid(reply, 8, 7));
    const std::optional<double> mhz = TrunkLookup::ReplyMHz(reply);
    check(mhz.has_value() == field.has_value());
    const std::optional<QString> frequency = TrunkLookup::ReplyFrequencyText(reply);
    check(frequency.has_value() == field.has_value());
    if (frequency) {
        // Seven characters hold at most 9999999 (or -999999) units of 100 Hz.
        check(std::isfinite(*mhz) && std::fabs(*mhz) < 1000);
        static const QRegularExpression grid(QStringLiteral("^-?\\d{1,3}\\.\\d{4}$"));
        check(grid.match(*frequency).hasMatch());
        check(std::fabs(*ToNumber(*frequency) * 10000 - *field) <= 0.5 + 1e-6);
    }

    const std::optional<int> row = frequency ? TrunkLookup::FirstChannelRow(*frequency, channels) : std::nullopt;
    const std::optional<int> bank = TrunkLookup::BankOfReply(reply, channels);
    check(bank.has_value() == row.has_value());
    if (row) {
        check(*row >= 1 && *row <= 300 && channels(*row) == *frequency);
        for (int r = 1; r < *row; ++r)
            check(channels(r) != *frequency);
        check(*bank >= 0 && *bank <= 9 && *bank == (*row - 1) / 30);
    } else if (frequency) {
        for (int r = 1; r <= 300; ++r)
            check(channels(r) != *frequency);
    }
    return 0;
}
