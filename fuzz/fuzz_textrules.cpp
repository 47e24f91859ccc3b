// The number and cut rules run on every field of a scanner reply and of a
// file: no text may crash them or trip a sanitizer.
#include "textrules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int start = size > 0 ? data[0] % 40 - 5 : 1;
    const int len = size > 1 ? data[1] % 40 - 5 : -1;
    (void)Mid(text, start, len);
    (void)Left(text, len);
    (void)Right(text, len);
    if (const auto n = ToNumber(text)) {
        (void)Format(*n, QStringLiteral("##0.0000"));
        (void)Format(*n, QStringLiteral("000"));
        (void)ShortestDecimal(*n);
    }
    (void)ToInteger(text);
    return 0;
}
