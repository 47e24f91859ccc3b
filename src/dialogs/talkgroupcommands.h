// The BC245XLT's talkgroup slots as the trunked transfers speak to them:
// "IC Ld" and its reply, "IC Ld id", "PI L" and its reply, "PI Ld", and the
// commands that put the scanner into trunking on one bank. A slot is named
// by its ID list's letter L ("A" to "J") and its digit d ("1" to "9", "0"
// for the tenth). No widgets, so the reply readers can be fuzzed on their own.
#pragma once

#include <QString>
#include <optional>

namespace TalkgroupCommands {

// "1" ... "9", "0" for slot 10.
QString SlotDigit(int slot);

// "IC A1": read the slot.
QString ReadCommand(int list, int slot);
// The six ID characters (positions 7 to 12, the scanner's U+00FE written
// "-") of a reply to ReadCommand(list, slot); nullopt when the reply is no
// record of that slot: empty (no answer), "NG", "ERR", another slot's, or an
// ID field that is missing or holds other than digits, "-" and blanks.
std::optional<QString> ParseIdReply(const QString& reply, int list, int slot);

// What a reply to ReadCommand(list, slot) says of the slot, on either
// model: an ID (ParseIdReply), an empty slot ("NG", the scanner has nothing
// to show: the ID becomes the empty text), or nothing readable, a broken
// reply.
struct SlotReply {
    enum Kind { Id, Empty, Broken } kind = Broken;
    QString id;   // the ID for Id, "" otherwise
};
SlotReply ReadSlotReply(const QString& reply, int list, int slot);

// "PI A": the list's priority slot.
QString PriorityQuery(int list);
// The slot 1..10 that a reply to PriorityQuery(list) names, 0 for "NG" (no
// priority slot); nullopt for any other reply.
std::optional<int> ParsePriorityReply(const QString& reply, int list);

// The ID the upload sends for a grid cell: the empty-slot mark (any text
// holding "--") as "000000", every other text unchanged.
QString UploadId(const QString& cell);
// An ID that can go on the line: printable characters only, so that no text
// from a file can end the command early or add one.
bool Sendable(const QString& id);
// "IC A1 001234": store an ID ("000000" empties the slot).
QString WriteCommand(int list, int slot, const QString& id);
// "PI A1": make the slot its list's priority slot.
QString PriorityCommand(int list, int slot);

// "SB A": bank 0..9 the only active one.
QString BankCommand(int bank);
// A reply to "SB" that can be sent back to restore the active banks: "SB ",
// then one to ten of the letters "A" to "J".
bool IsBankLetters(const QString& reply);
// A mode reply of trunking held on a bank: its last two characters "12" or "18".
bool TrunkHold(const QString& mode);
// A mode reply of talkgroup scan, where the closing leaves the scanner: "MD11" or "MD17".
bool TalkgroupScan(const QString& mode);
// A reply to "MD": "MD" and two digits.
bool IsModeCode(const QString& reply);

} // namespace TalkgroupCommands
