// What a line of either console's hit lists holds for the grids: the
// frequency of a conventional hit, the talkgroup of a trunked one. Both
// stand before the line's first " - ". Widget-free, so that the fuzz target
// reaches it: the lines are built from the scanner's replies.
#pragma once

#include <QString>
#include <optional>

namespace HitFields {

// The text before the line's first " - ", blanks trimmed; the whole line
// trimmed when it has none.
QString Field(const QString& line);

// The frequency of a conventional hit line: a number in MHz above zero, at
// most four digits before the point ("146.5200", "46.52"). None for any
// other field (a garbled reply, an empty line).
std::optional<QString> Frequency(const QString& line);

// The talkgroup of a trunked hit line: a decimal ID, or a form with "-"
// (agency-fleet-subfleet), at most seven characters of digits and "-" with
// at least one digit. None for any other field.
std::optional<QString> TalkgroupId(const QString& line);

} // namespace HitFields
