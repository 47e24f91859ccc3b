// The search skip memory and the lockout list as the scanner reports them:
// a BC895XLT list dump or one BC245XLT slot's reply. No reply may crash the
// reading; every entry must be a line of the reply, read as it stands, and a
// frequency kept by "Done" must go back to the scanner as it came.
#include "dialogs/skipmemory.h"
#include "fuzzcheck.h"
#include "textrules.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

// The line's digits from its third character, as the scanner's eight-digit field.
QString field(const QString& line)
{
    return Mid(line, 3).rightJustified(8, QLatin1Char('0'));
}

void checkFrequencyLine(const QString& line)
{
    static const QRegularExpression shown(QStringLiteral("^\\d{1,4}\\.\\d{4}$"));
    const std::optional<double> mhz = SkipMemory::FrequencyOf(line);
    if (!mhz)
        return;
    const QString entry = SkipMemory::FrequencyEntry(*mhz);
    check(shown.match(entry).hasMatch());
    // "Done" sends back exactly the digits the scanner reported.
    const std::optional<QString> keep = SkipMemory::KeepCommand(entry);
    check(keep && *keep == QStringLiteral("SS") + field(line));
}

void checkIdLine(const QString& line)
{
    const std::optional<QString> id = SkipMemory::IdOf(line);
    if (!id)
        return;
    check(*id == Mid(line, 3) && !id->trimmed().isEmpty());
    for (QChar c : *id)
        check(c.unicode() >= 0x20 && c.unicode() <= 0x7e);   // nothing that ends or adds a command
}

void checkDump(const QString& reply, bool ids)
{
    const SkipMemory::Dump dump = SkipMemory::SplitDump(reply, ids);
    // Every line up to the last line end is an entry or spoils the list;
    // what follows the last line end must be the line "END".
    QStringList lines = reply.split(QLatin1Char('\r'));
    const bool ended = lines.takeLast() == QLatin1String("END");
    bool allRead = true;
    QStringList expected;
    for (const QString& line : lines) {
        // The reading stops at the first line that is no entry.
        if (!allRead)
            break;
        if (ids) {
            checkIdLine(line);
            if (const std::optional<QString> id = SkipMemory::IdOf(line))
                expected << *id;
            else
                allRead = false;
        } else {
            checkFrequencyLine(line);
            if (const std::optional<double> f = SkipMemory::FrequencyOf(line))
                expected << SkipMemory::FrequencyEntry(*f);
            else
                allRead = false;
        }
    }
    check(dump.entries == expected);
    check(dump.complete == (allRead && ended));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkDump(reply, false);
    checkDump(reply, true);
    // A BC245XLT slot's reply, read whole.
    checkFrequencyLine(reply);
    checkIdLine(reply);
    (void)SkipMemory::KeepCommand(reply);
    return 0;
}
