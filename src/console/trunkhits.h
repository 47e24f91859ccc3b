// The trunked search hit list of both consoles (`List2`): one line per
// talkgroup heard, never rewritten. A line belongs to a talkgroup when its ID
// field, the text before " - ", is exactly that talkgroup's text: a short ID
// no longer counts as heard because its digits stand in a date or a tag.
//
// A report is looked up in an index of the list's ID fields kept beside the
// list, so that it costs the same beside ten lines as beside ten thousand.
// The index follows the list however it changes (a line logged or added,
// edited or removed, the list cleared).
#pragma once

#include <QString>
#include <functional>

class QListWidget;

namespace TrunkHits {

// Readies a console's trunked hit list: its lines are all one line of one
// font, so it lays them out as one size, and a line added costs the same
// however long the list has grown, also while the list is in view.
void Prepare(QListWidget* list);

// The ID field of a line: the text before " - ".
QString IdField(const QString& line);
// Whether `list` holds a line of this talkgroup. The empty text and the
// no-talkgroup text name none, so they are never listed.
bool Listed(const QListWidget* list, const QString& id);
// Whether a talkgroup text can be logged at all.
bool Loggable(const QString& id);

// BC895XLT: the six ID characters as received, " - ", date and time, " ",
// and the tag part ("(" tag ")" or nothing).
QString Bc895Entry(const QString& id, const QString& tagPart);
// BC245XLT: the shown ID, " - ", date and time, " Bank: ", the bank 1 to 10,
// " ", and the tag part.
QString Bc245Entry(const QString& shown, int bankNumber, const QString& tagPart);

// Adds the line `makeEntry` gives for `id` unless the talkgroup is listed or
// names none; the line (its date and time) is made only when it is added.
// Returns whether it was listed before.
bool Log(QListWidget* list, const QString& id, const std::function<QString()>& makeEntry);

} // namespace TrunkHits
