#include "recordingname.h"

#include "textrules.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace AudioRecording {

const QString kKeptName = QStringLiteral("Recording");

namespace {

const QString kExtension = QStringLiteral(".wav");

// Characters a file name cannot hold on one system or another, and control
// characters (a tag can come from any file).
bool refused(QChar c)
{
    static const QString kRefused = QStringLiteral("<>\"|?*");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || kRefused.contains(c) || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format;
}

void makePlain(QString& part)
{
    part.replace(QLatin1Char('/'), QLatin1Char('-'));
    part.replace(QLatin1Char(':'), QLatin1Char('.'));
    part.replace(QLatin1Char('\\'), QLatin1Char('-'));
    for (QChar& c : part)
        if (refused(c))
            c = QLatin1Char('_');
}

// Drops the last character, both halves of a pair beyond the first plane.
void chopCharacter(QString& s)
{
    s.chop(s.size() >= 2 && s.back().isLowSurrogate() && s.at(s.size() - 2).isHighSurrogate() ? 2 : 1);
}

qsizetype bytes(const QString& s)
{
    return s.toUtf8().size();
}

} // namespace

QString FileName(const QString& shown, const QDateTime& when, int copy)
{
    QString stem = shown;
    QString stamp = QLatin1Char('-') + DateTimeText(when);
    const QString tail = (copy >= 2 ? QStringLiteral(" (%1)").arg(copy) : QString()) + kExtension;
    // No name holds more characters than bytes: a longer tag is cut first,
    // so that the byte count below runs over a short text only.
    for (QString* part : {&stem, &stamp}) {
        if (part->size() > kNameBytes) {
            part->truncate(kNameBytes);
            if (part->back().isHighSurrogate())
                part->chop(1);
        }
        makePlain(*part);
    }
    // The tag gives way first; only a name that is still too long without
    // any tag loses the end of its date.
    while (!stem.isEmpty() && bytes(stem + stamp + tail) > kNameBytes)
        chopCharacter(stem);
    while (!stamp.isEmpty() && bytes(stamp + tail) > kNameBytes)
        chopCharacter(stamp);
    return stem + stamp + tail;
}

QString PathIn(const QString& folder, const QString& shown, const QDateTime& when)
{
    const QDir dir(folder);
    for (int copy = 1;; ++copy) {
        const QString path = dir.filePath(FileName(shown, when, copy));
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
}

} // namespace AudioRecording
