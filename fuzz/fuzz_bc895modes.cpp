// The BC895XLT's mode codes, the reply to "MD" kept whole: the display the
// polling tick shows and what the keys do. Whatever the reply, it names one
// of the console's modes exactly or none, and the keys' readings agree with
// the display.
#include "console_bc895xlt/modecodes.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <set>

namespace {

// "MD" and two digits: the number; -1 for any other text.
int codeNumber(const QString& reply)
{
    if (reply.size() != 4 || !reply.startsWith(QLatin1String("MD")))
        return -1;
    const QChar tens = reply[2], ones = reply[3];
    if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || ones < QLatin1Char('0') || ones > QLatin1Char('9'))
        return -1;
    return (tens.unicode() - '0') * 10 + (ones.unicode() - '0');
}

void checkMode(const QString& reply)
{
    using Bc895Mode::Display;
    const int n = codeNumber(reply);
    const Display d = Bc895Mode::DisplayOf(reply);
    // The console acts on MD00 to MD10, MD12, MD13, MD15 and MD16.
    static const std::set<int> shown {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 16};
    check((d != Display::None) == shown.count(n));

    const bool talkgroup = d == Display::IdReport || d == Display::UnsolicitedIds || d == Display::IdScanLists
        || d == Display::IdOneList;
    const bool search = d == Display::Search || d == Display::SearchHold || d == Display::Weather
        || d == Display::WeatherHold;
    check(Bc895Mode::ShowsTalkgroup(reply) == talkgroup);
    check(Bc895Mode::OpensSkipMemory(reply) == (talkgroup || search));
    check(Bc895Mode::KeysTalkgroupId(reply) == (talkgroup && d != Display::IdReport));

    // Channel modes, and the two codes of the trunking searches.
    check((d == Display::Channel) == (n == 0 || n == 1 || n == 13));
    check((d == Display::TrunkSearch) == (n == 6 || n == 12));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkMode(reply);
    // As the scanner might add to a code, or cut it.
    checkMode(reply.left(4));
    checkMode(reply.trimmed());
    return 0;
}
