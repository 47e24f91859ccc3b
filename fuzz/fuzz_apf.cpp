// The APF reader takes files from anywhere: no content may crash it, trip a
// sanitizer, or yield a record the grid and the frequency file cannot hold.
#include "files/apffile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ApfReadResult r = ReadApfText(bytes);
    for (const ApfRecord& rec : r.records) {
        // Every frequency read is one the grid shows as it stands.
        if (NormaliseApfFrequency(rec.ApfFrequency) != rec.ApfFrequency)
            std::abort();
        for (const QString* field : {&rec.ApfLead, &rec.ApfChannel, &rec.ApfFrequency, &rec.ApfMode, &rec.ApfDelay,
                                     &rec.ApfLockout, &rec.ApfTag})
            if (field->contains(QLatin1Char('"')) || field->contains(QLatin1Char('\r')) || field->contains(QLatin1Char('\n')))
                std::abort();
        // What is read writes back as a line that reads back the same (when
        // quoting and normalising have not pushed it past the line limit).
        const QByteArray line = ApfLine(rec);
        if (line.size() - 2 > kApfMaxLineBytes)
            continue;
        const ApfReadResult again = ReadApfText(line);
        if (again.records.size() != 1 || again.records[0].ApfTag != rec.ApfTag
            || again.records[0].ApfDelay != rec.ApfDelay || again.records[0].ApfFrequency != rec.ApfFrequency)
            std::abort();
        (void)ApfModeFor(rec.ApfFrequency);
    }
    return 0;
}
