// The conventional search hit list of both consoles: one line per frequency
// heard, "146.5200 - <date time> Hits: 3(Tag)", counted once per reception.
#pragma once

#include <QString>
#include <optional>

class QListWidget;

namespace SearchHits {

// A hit line: frequency, " - ", date and time, " Hits: ", count, tag part.
QString Entry(const QString& frequency, int count, const QString& tagPart);
// "(" tag ")" for a tag, nothing without one.
QString TagPart(const QString& tag);
// The frequency a line begins with: the text before " - ".
QString FrequencyField(const QString& line);
// The count after "Hits: ", up to the tag part; none when it is no number.
std::optional<int> Count(const QString& line);

// Logs a reception of `frequency` in `list`: the line of that frequency is
// counted up and stamped once per reception (Module1::HitCounted), or a new
// line with the count 1 is added. A line is that frequency's only when its
// frequency field is exactly that frequency. Returns whether the frequency
// was already listed.
bool Record(QListWidget* list, const QString& frequency, const QString& tagPart);

} // namespace SearchHits
