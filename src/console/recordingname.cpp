#include "recordingname.h"

#include "textrules.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace AudioRecording {

namespace {

const QString kExtension = QStringLiteral(".wav");
// The longest file name most file systems take, in bytes.
constexpr int kNameBytes = 255;

// Characters a file name cannot hold on one system or another, and control
// characters (a tag can come from any file).
bool refused(QChar c)
{
    static const QString kRefused = QStringLiteral("<>\"|?*");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || kRefused.contains(c) || c.category() == QChar::Other_Control
        || c.category() == QChar::Other_Format;
}

} // namespace

QString FileName(const QString& shown, const QDateTime& when)
{
    QString stem = shown;
    QString tail = QLatin1Char('-') + DateTimeText(when) + kExtension;
    for (QString* part : {&stem, &tail}) {
        part->replace(QLatin1Char('/'), QLatin1Char('-'));
        part->replace(QLatin1Char(':'), QLatin1Char('.'));
        part->replace(QLatin1Char('\\'), QLatin1Char('-'));
        for (QChar& c : *part)
            if (refused(c))
                c = QLatin1Char('_');
    }
    while (!stem.isEmpty() && (stem + tail).toUtf8().size() > kNameBytes)
        stem.chop(stem.size() >= 2 && stem.back().isLowSurrogate() ? 2 : 1);
    return stem + tail;
}

QString PathIn(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    QString candidate = name;
    const QString stem = name.endsWith(kExtension) ? name.chopped(kExtension.size()) : name;
    for (int n = 2; QFileInfo::exists(dir.filePath(candidate)); ++n)
        candidate = stem + QStringLiteral(" (%1)").arg(n) + kExtension;
    return dir.filePath(candidate);
}

} // namespace AudioRecording
