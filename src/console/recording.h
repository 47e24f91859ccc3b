// The recording step of both consoles' polling ticks: one wave file per
// reception, started while "Record Output to File" is ticked and the display
// shows something received, saved once it no longer does.
#pragma once

#include "recordingname.h"

#include <QString>

class QCheckBox;
class QLabel;
class WaveRecorder;

namespace AudioRecording {

// What the consoles judge differently: the display's opening text and the
// mode that never records.
struct Rules {
    QString openingText;   // "Initializing", "888.8888"
    QString silentMode;    // "MD12", "MD14"
};

// Where the recordings go: the program's own folder.
QString Folder();

// The step: starts a recording on an active display while the box is
// ticked, stops and saves it once the display is no longer active. Judged
// on the captions as the previous tick left them.
void Step(WaveRecorder& recorder, const Rules& rules, const QLabel* frequency, const QLabel* mode,
          const QLabel* alpha, QCheckBox* chkRecord);
// Ends the running recording: stopped, saved, its error told (and the box
// cleared), the device closed, Module1::Recording cleared.
void Stop(WaveRecorder& recorder, QCheckBox* chkRecord);
// A console's closing: a running recording is saved, the device closed.
void Close(WaveRecorder& recorder, QCheckBox* chkRecord);

} // namespace AudioRecording
