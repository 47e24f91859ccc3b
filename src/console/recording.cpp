#include "recording.h"

#include "module1.h"
#include "prompt.h"
#include "textrules.h"
#include "waverecorder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>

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

void report(const QString& error, QCheckBox* chkRecord)
{
    QPointer<QCheckBox> box(chkRecord);
    Prompt::MsgBox(error, Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Audio Record Error Occurred"));
    if (box)
        box->setChecked(false);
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

QString Folder()
{
    return QCoreApplication::applicationDirPath();
}

void Stop(WaveRecorder& recorder, QCheckBox* chkRecord)
{
    recorder.Stop();
    recorder.Save();
    const QString error = recorder.ErrorMessage();
    if (!error.isEmpty())
        report(error, chkRecord);
    recorder.Close();
    Module1::Recording = false;
}

void Step(WaveRecorder& recorder, const Rules& rules, const QLabel* frequency, const QLabel* mode,
          const QLabel* alpha, QCheckBox* chkRecord)
{
    const QString shown = frequency->text();
    const bool active = shown != QLatin1String("Scanning") && shown != rules.openingText
        && mode->text() != rules.silentMode;
    if (active) {
        if (!chkRecord->isChecked() || Module1::Recording)
            return;
        const QString name = FileName(alpha->text().isEmpty() ? shown : alpha->text(), QDateTime::currentDateTime());
        recorder.FileName = PathIn(Folder(), name);
        recorder.Open();
        recorder.Record();
        // A start that fails is told now, not only when the reception ends.
        if (!recorder.ErrorMessage().isEmpty()) {
            const QString error = recorder.ErrorMessage();
            recorder.Close();
            report(error, chkRecord);
            return;
        }
        Module1::Recording = true;
    } else if (Module1::Recording) {
        Stop(recorder, chkRecord);
    }
}

void Close(WaveRecorder& recorder, QCheckBox* chkRecord)
{
    if (Module1::Recording)
        Stop(recorder, chkRecord);
    else
        recorder.Close();
}

} // namespace AudioRecording
