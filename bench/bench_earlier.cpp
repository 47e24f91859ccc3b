// The figures of earlier builds, printed beside today's so that a change
// that makes a loop or a transfer slower shows at once. Measured with these
// same programs on the development machine while it was otherwise quiet
// (load under 0.5), several runs of each build in turn: the build before
// the broken-reply and speed work (ed2600a), and the build that slept
// through the shorter of the last two replies of a kind (6a9bb7c), which
// slept past a reply or unasked line that ended sooner.
#include "bench.h"

namespace bench {
namespace {

struct Range {
    double low, median, high;
};

struct Earlier {
    const char* what;
    int runs;
    Range before;      // before the broken-reply and speed work
    Range lastTwo;     // sleeping through the shorter of the last two replies
};

const Earlier kEarlier[] = {
    {"BC895XLT MD07 ID report loop", 5, {1.048, 1.052, 1.071}, {1.037, 1.040, 1.081}},
    {"BC895XLT MD08 unsolicited ID loop", 11, {1.029, 1.043, 1.060}, {1.031, 1.035, 1.050}},
    {"BC245XLT MD09 talkgroup search", 11, {1.033, 1.044, 1.077}, {1.039, 1.047, 1.062}},
    {"BC245XLT MD10 talkgroup search hold", 5, {1.026, 1.040, 1.053}, {1.036, 1.038, 1.048}},
    {"BC245XLT MD15 talkgroup search (E)", 5, {1.040, 1.045, 1.056}, {1.038, 1.040, 1.050}},
    {"BC245XLT MD16 talkgroup search hold (E)", 5, {1.033, 1.038, 1.067}, {1.031, 1.036, 1.055}},
    {"BC245XLT 300-channel download", 3, {1.018, 1.020, 1.021}, {1.015, 1.018, 1.020}},
    {"BC245XLT 300-channel upload", 3, {1.033, 1.042, 1.067}, {1.030, 1.064, 1.098}},
    {"BC895XLT 300-channel download", 3, {1.024, 1.025, 1.027}, {1.017, 1.022, 1.035}},
    {"BC895XLT 300-channel upload", 3, {1.052, 1.052, 1.054}, {1.029, 1.051, 1.062}},
    {"BC895XLT trunked ID download (lists A-E)", 8, {1.008, 1.012, 1.049}, {1.010, 1.015, 1.040}},
    {"BC895XLT trunked ID upload (lists A-E)", 8, {1.022, 1.028, 1.106}, {1.017, 1.022, 1.040}},
    {"1000-ID trunked download, without the waits", 3, {1.033, 1.034, 1.035}, {1.021, 1.022, 1.034}},
    {"1000-ID trunked upload, without the waits", 3, {1.024, 1.031, 1.037}, {1.019, 1.027, 1.030}},
    {"1000 MD exchanges at 9600 baud", 3, {1.032, 1.076, 1.102}, {1.031, 1.032, 1.039}},
    {"replies of one kind of 13 or 3 characters in turn (two long, one short)", 3, {1.026, 1.029, 1.066}, {1.275, 1.277, 1.291}},
    {"\"OK\" and an unasked line of 12 or 9 characters in turn (two long, one short)", 3, {1.011, 1.016, 1.030}, {1.071, 1.074, 1.094}},
};

QString range(const Range& r)
{
    return QStringLiteral("%1 (%2-%3)").arg(r.median, 0, 'f', 3).arg(r.low, 0, 'f', 3).arg(r.high, 0, 'f', 3);
}

} // namespace

void printEarlier(const QString& what)
{
    for (const Earlier& e : kEarlier) {
        if (what != QLatin1String(e.what))
            continue;
        print(QStringLiteral("    earlier builds, ratio median (range) of %1 runs: before the broken-reply work %2; "
                             "sleeping through the shorter of the last two replies %3")
                  .arg(e.runs).arg(range(e.before), range(e.lastTwo)));
    }
}

} // namespace bench
