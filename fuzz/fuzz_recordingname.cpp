// A recording's file name is built from a tag that a scanner, a file or an
// import brought in, the date and time and, for a name already taken, a
// number " (2)", " (3)" ...: whatever they hold, the name is one plain file
// name of at most 255 bytes that keeps its number and its ".wav", and the
// next number's name differs from it in the number only, unless the tag must
// give way for the longer number.
#include "fuzzcheck.h"
#include "recordingname.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Four bytes pick the number, eight the moment (years 1 to 9999), the
    // rest is the tag in any script.
    if (size < 12)
        return 0;
    quint32 copyBits;
    qint64 msecs;
    std::memcpy(&copyBits, data, 4);
    std::memcpy(&msecs, data + 4, 8);
    const int copy = int(copyBits % 2000000000u);
    const qint64 span = 253402300799000LL + 62135596800000LL;   // 0001-01-01 to 9999-12-31
    const QDateTime when = QDateTime::fromMSecsSinceEpoch((msecs % span + span) % span - 62135596800000LL, Qt::UTC);
    const QString tag = QString::fromUtf8(reinterpret_cast<const char*>(data + 12), qsizetype(size - 12));

    const QString name = AudioRecording::FileName(tag, when, copy);
    check(name.toUtf8().size() <= AudioRecording::kNameBytes);
    check(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    for (const QChar c : name)
        check(c.unicode() >= 0x20 && c.unicode() != 0x7F && c.category() != QChar::Other_Control);
    check(name != QLatin1String(".") && name != QLatin1String(".."));
    const auto tailOf = [](int n) { return n >= 2 ? QStringLiteral(" (%1).wav").arg(n) : QStringLiteral(".wav"); };
    const QString tail = tailOf(copy);
    check(name.endsWith(tail));
    check(name == AudioRecording::FileName(tag, when, copy));
    // Taken names are skipped number by number: the next number's name is this
    // one with the next number, and where that would not fit, the tag (or the
    // date) gives way only as far as it must.
    const QString next = AudioRecording::FileName(tag, when, copy + 1);
    const QString nextTail = tailOf(copy + 1);
    const qsizetype nextBytes = next.toUtf8().size();
    check(nextBytes <= AudioRecording::kNameBytes && next.endsWith(nextTail));
    const QString base = name.chopped(tail.size());
    const QString nextBase = next.chopped(nextTail.size());
    if ((base + nextTail).toUtf8().size() <= AudioRecording::kNameBytes)
        check(nextBase == base);
    else
        check(nextBytes > AudioRecording::kNameBytes - 4 && nextBase.size() <= base.size());
    return 0;
}
