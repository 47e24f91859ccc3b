// The frequency-file reader takes any bytes a user's disk holds: no input may
// crash it, trip a sanitizer or leak, a refusal always says why, and whatever
// it reads is written back and read again to the same fields. The first byte
// picks a short run of fields, so that most inputs stay small and fast; the
// rest is also read as a whole file (the seeds are real files behind that byte).
#include "files/frequencyfile.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > size_t(FrequencyFile::kMaxBytes))
        return 0;
    const int count = data[0] % 48 + 1;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QString error;
    if (const auto fields = FrequencyFile::ReadFields(bytes, count, &error)) {
        QByteArray out;
        FrequencyFile::WriteLine(out, fields->constData(), count);
        const auto again = FrequencyFile::ReadFields(out, count);
        check(again && *again == *fields);
    } else {
        check(!error.isEmpty());
    }

    // The whole file: an image or a reason. (Its lines are the lines above,
    // whose round trip is checked there.)
    error.clear();
    check(FrequencyFile::Parse(bytes, &error) || !error.isEmpty());

    // What a damaged file still holds: whole records up to the first bad one,
    // with the line and the reason; what was kept is written and read back whole.
    const FrequencyFile::Partial partial = FrequencyFile::Salvage(bytes);
    check(partial.records >= 0 && partial.records <= FrequencyFile::kChannels + FrequencyFile::kTalkgroups);
    check((partial.badLine == 0) == (partial.records == FrequencyFile::kChannels + FrequencyFile::kTalkgroups));
    check(partial.reason.isEmpty() == (partial.badLine == 0));
    // Nothing kept is the empty memory; writing and reading back a whole
    // memory is slow, so it is done only where a record was kept.
    static const FrequencyFile::Partial nothing = FrequencyFile::Salvage(QByteArray());
    if (partial.records == 0) {
        check(partial.image == nothing.image);
        return 0;
    }
    const FrequencyFile::Partial again = FrequencyFile::Salvage(FrequencyFile::Serialize(partial.image));
    check(again.badLine == 0 && again.image == partial.image);
    return 0;
}
