// The trunk displays read every talkgroup reply and unasked line of the
// scanner with these rules, and a recording's file name is built from a tag
// that a file or an import brought in: no text may crash them, and no tag
// may give a name that leaves the recordings' folder.
#include "recordingname.h"
#include "trunkids.h"

#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    using namespace TrunkIds;
    (void)ReportedId(text);
    (void)UnsolicitedId(text);
    (void)IsIdLine(text);
    (void)IdLineHasNoTalkgroup(text);
    (void)SlotText(text);
    (void)TrunkTypeName(text);
    for (const QString& id : {IdLineId(text), WithDashes(text).mid(6, 6), text.trimmed()}) {
        (void)DisplayText(id, QStringLiteral("#####0"));
        (void)DisplayText(id, QStringLiteral("######"));
        const OtherForms afs = FromDecimal(id);
        // Both forms of one talkgroup lead back to each other.
        if (!afs.other.isEmpty() && FromAfs(afs.other).other.toInt() != id.trimmed().toDouble())
            std::abort();
        (void)FromAfs(id);
    }

    // A tag in any script: one plain file name, short enough for a file system.
    const QString tag = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString name = AudioRecording::FileName(tag, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))
        || name.toUtf8().size() > 255 || !name.endsWith(QLatin1String(".wav")))
        std::abort();
    return 0;
}
