// A hit list's line is built from what the scanner sent; storing it reads
// the frequency or talkgroup back out of it. No line may crash the reading,
// and whatever is read must be a value the grids can hold.
#include "hitfields.h"
#include "textrules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<QString> f = HitFields::Frequency(line)) {
        const std::optional<double> mhz = ToNumber(*f);
        if (!mhz || !(*mhz > 0) || !(*mhz < 10000))
            std::abort();
    }
    if (const std::optional<QString> id = HitFields::TalkgroupId(line)) {
        if (id->isEmpty() || id->size() > 7)
            std::abort();
        for (QChar c : *id)
            if (c != QLatin1Char('-') && (c < QLatin1Char('0') || c > QLatin1Char('9')))
                std::abort();
    }
    return 0;
}
