// The names of the wave recordings: built from what the display shows,
// the date and time; whatever a tag holds, one plain file name in the
// recordings' folder. Widget-free, so that the fuzz target reaches it.
#pragma once

#include <QString>

class QDateTime;

namespace AudioRecording {

// The longest file name most file systems take, in bytes.
constexpr int kNameBytes = 255;

// The name of a recording: the tag (or, without one, the frequency text)
// shown, "-", the date and time, then for a `copy` from 2 on " (2)", " (3)"
// ..., then ".wav"; "/" and "\" become "-", ":" becomes ".". Whatever the tag
// holds, the name stays one plain file name: a character no file system
// takes, or a control character, becomes "_", and a tag too long for a file
// name is shortened, the copy number counted in (never beyond kNameBytes).
QString FileName(const QString& shown, const QDateTime& when, int copy = 1);
// The path in `folder` of the first of the recording's names not taken
// there (FileName of copy 1, 2, 3 ...), so that no recording replaces another.
QString PathIn(const QString& folder, const QString& shown, const QDateTime& when);

// The name a recording is kept under when its own name cannot be written.
extern const QString kKeptName;

} // namespace AudioRecording
