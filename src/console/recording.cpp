/*
 * Records audio while the display shows a reception. Step, called repeatedly, opens a file when a
 * reception starts with the box ticked, and saves it when the reception ends. Module1::Recording
 * is set only after an error-free start. Close ends a recording in progress as Stop does.
 */
#include "recording.h"

#include "module1.h"
#include "prompt.h"
#include "waverecorder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPointer>

namespace AudioRecording {

namespace {

void report(const QString& error, QCheckBox* chkRecord)
{
    // The box may be gone once the message closes, so it is unticked only if it still exists;
    // unticked, it keeps Step from starting again.
    QPointer<QCheckBox> box(chkRecord);
    Prompt::MsgBox(error, Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Audio Record Error Occurred"));
    if (box)
        box->setChecked(false);
}

} // namespace

QString Folder()
{
    return QCoreApplication::applicationDirPath();
}

void Stop(WaveRecorder& recorder, QCheckBox* chkRecord)
{
    recorder.Stop();
    // Saving comes before the error check, so a failed save is reported too.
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
        // The file is named after the alpha tag, or after the displayed frequency when the tag is
        // empty.
        recorder.FileName =
            PathIn(Folder(), alpha->text().isEmpty() ? shown : alpha->text(), QDateTime::currentDateTime());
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
