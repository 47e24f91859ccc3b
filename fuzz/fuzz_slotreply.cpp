// The check that reads a reply to a talkgroup slot ("IC Ld"), as both
// models' trunked downloads take it: an ID of the slot, "NG" for a slot with
// nothing to show (an empty slot), or a broken reply that stops the
// download. No reply may crash it; an ID taken is what the grid can hold and
// stands in the reply where the slot's record has it; "NG" and only "NG" is
// an empty slot; a whole record of the slot is never taken for broken.
#include "dialogs/talkgroupcommands.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>

using namespace TalkgroupCommands;

namespace {

bool idCharacter(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char(' ') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The slot asked for: the one the reply names where it names one, so
    // that well-formed records are read in full.
    const int list = size > 3 ? ((data[3] - 'A') % 10 + 10) % 10 : 0;
    const int digit = size > 4 ? ((data[4] - '0') % 10 + 10) % 10 : 1;
    const int slot = digit == 0 ? 10 : digit;
    const SlotReply r = ReadSlotReply(reply, list, slot);

    check((r.kind == SlotReply::Empty) == (reply == QLatin1String("NG")));
    check(r.kind == SlotReply::Id || r.id.isEmpty());
    if (r.kind == SlotReply::Id) {
        const QString head = ReadCommand(list, slot) + QLatin1Char(' ');
        check(reply.startsWith(head) && !r.id.isEmpty() && r.id.size() <= 6 && !r.id.trimmed().isEmpty());
        QString field = reply.mid(head.size(), 6);
        field.replace(QChar(0x00FE), QLatin1Char('-'));
        check(r.id == field);
        for (QChar c : r.id)
            check(idCharacter(c));
    }
    // The slot's own record with six digits is always an ID.
    QString record = ReadCommand(list, slot) + QLatin1Char(' ');
    for (size_t i = 0; i < 6; ++i)
        record += QLatin1Char(char('0' + (i < size ? data[i] % 10 : 0)));
    const SlotReply whole = ReadSlotReply(record, list, slot);
    check(whole.kind == SlotReply::Id && whole.id == record.mid(6));
    return 0;
}
