// The replies the trunked transfers read: a talkgroup slot ("IC Ld"), a
// list's priority slot ("PI L"), the active banks ("SB") sent back at the
// end, and the mode that says trunking has started; and the grid's ID texts
// (from frequency files) turned into commands. No reply or text may crash
// them, an ID taken must be what the grid can hold, and no command may
// carry a line end.
#include "dialogs/talkgroupcommands.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace TalkgroupCommands;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The slot asked for: the one the reply names where it names one, so
    // that the well-formed replies are read in full.
    const int list = size > 3 ? ((data[3] - 'A') % 10 + 10) % 10 : 0;
    const int digit = size > 4 ? ((data[4] - '0') % 10 + 10) % 10 : 1;
    const int slot = digit == 0 ? 10 : digit;
    if (const auto id = ParseIdReply(text, list, slot)) {
        if (id->isEmpty() || id->size() > 6)
            std::abort();
        for (QChar c : *id)
            if (c != QLatin1Char('-') && c != QLatin1Char(' ') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                std::abort();
    }
    if (const auto p = ParsePriorityReply(text, list))
        if (*p < 0 || *p > 10)
            std::abort();
    if (IsBankLetters(text) && (text.contains(QLatin1Char('\r')) || text.size() > 13))
        std::abort();
    (void)TrunkHold(text);
    const QString id = UploadId(text);
    if (Sendable(id)) {
        const QString command = WriteCommand(list, slot, id);
        if (command.contains(QLatin1Char('\r')) || command.contains(QLatin1Char('\n')))
            std::abort();
    }
    return 0;
}
