// The names of the wave recordings: built from what the display shows,
// the date and time; whatever a tag holds, one plain file name in the
// recordings' folder. Widget-free, so that the fuzz target reaches it.
#pragma once

#include <QString>

class QDateTime;

namespace AudioRecording {

// The name of a recording: the tag (or, without one, the frequency text)
// shown, "-", the date and time, ".wav"; "/" and "\" become "-", ":"
// becomes ".". Whatever the tag holds, the name stays one plain file name: a
// character no file system takes, or a control character, becomes "_", and
// a tag too long for a file name is shortened.
QString FileName(const QString& shown, const QDateTime& when);
// The name's path in `folder`. A name already taken there gets " (2)",
// " (3)" ... before ".wav", so that no recording replaces another.
QString PathIn(const QString& folder, const QString& name);

} // namespace AudioRecording
