// A recording's file name is built from a tag that a scanner, a file or an
// import brought in, the date and time and, for a name already taken, a
// number " (2)", " (3)" ...: whatever they hold, the name is one plain file
// name of at most 255 bytes that keeps its number and its ".wav", and each
// number gives a name of its own.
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
    const QString tail = copy >= 2 ? QStringLiteral(" (%1).wav").arg(copy) : QStringLiteral(".wav");
    check(name.endsWith(tail));
    // Taken names are skipped number by number: each number its own name.
    if (copy >= 1)
        check(name != AudioRecording::FileName(tag, when, copy + 1));
    check(name == AudioRecording::FileName(tag, when, copy));
    return 0;
}
