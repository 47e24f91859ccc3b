// Talkgroup IDs as the trunk displays of both consoles read and show them:
// the ID fields of the scanner's replies and unasked lines, the display
// texts, the conversion between the decimal and the agency-fleet-subfleet
// form, and the system type words. Widget-free: every reader of a reply is
// here, so that the fuzz target reaches it.
#pragma once

#include <QString>
#include <optional>

namespace TrunkIds {

// Shown while no talkgroup is on display: dash, blank, dash, three blanks,
// dash, blank, dash, blank, dash.
extern const QString kNoTalkgroup;

// --- the BC895XLT -----------------------------------------------------------
// The ID of an "IDN" reply in the ID report loop: positions 9-14. None when
// they are empty or when the reply holds an "E" anywhere.
std::optional<QString> ReportedId(const QString& idnReply);
// The ID of a line sent unasked: positions 6-11 when position 4 is "S"; none
// for any other line (and for the empty text of no line).
std::optional<QString> UnsolicitedId(const QString& line);

// --- the BC245XLT -----------------------------------------------------------
// The scanner writes the "-" of an ID as the character U+00FE.
QString WithDashes(const QString& text);
// A line sent unasked is an ID line when it begins with "ID".
bool IsIdLine(const QString& line);
// The ID field of an ID line: positions 5-11, its U+00FE read as "-".
QString IdLineId(const QString& line);
// An ID line that names no talkgroup: it holds an "E" anywhere.
bool IdLineHasNoTalkgroup(const QString& line);

// --- both -----------------------------------------------------------------------
// The text an ID shows: as received when it holds a "-" (the
// agency-fleet-subfleet form), otherwise the number in `pattern` ("#####0",
// "######"); a text that is no number stands as received.
QString DisplayText(const QString& id, const QString& pattern);
// The slot of an "IC" reply: the digit at position 5, "0" and anything that
// is no digit meaning slot 10.
QString SlotText(const QString& icReply);

// The other form of a talkgroup ID and the prefix that names its whole
// fleet; both empty when the ID does not convert (a decimal ID outside 0 to
// 2047, an agency or fleet above 15, a subfleet above 7, no number at all).
struct OtherForms {
    QString other;
    QString prefix;
};
// From the decimal form ("1234" or "001234"): "09-102" and "09-10-".
OtherForms FromDecimal(const QString& id);
// From the agency-fleet-subfleet form ("09-102"): "001234" and "XXXX".
OtherForms FromAfs(const QString& id);

// The system type of a trunked bank as the display line shows it, padded
// with blanks to 11 characters; the empty text for a word it does not know.
QString TrunkTypeName(const QString& word);

} // namespace TrunkIds
