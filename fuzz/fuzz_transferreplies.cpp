// The replies the transfer dialogs read: a channel record ("PM"), the
// bank and type of trunk programming ("TB"), and the frequency texts of the
// channel grid (from frequency files) turned into command fields. No reply
// or text may crash them, and a record taken must hold what the grid expects.
#include "dialogs/channelcommands.h"
#include "dialogs/trunktype.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::array<QString, 40> tones;
    for (int k = 1; k <= 38; ++k)
        tones[static_cast<size_t>(k)] = QString::number(60 + k) + QStringLiteral(".0");
    const int channel = size > 0 ? data[0] % 302 : 1;
    if (const auto r = ChannelCommands::ParseReply(text, channel, tones)) {
        // "##0.0000": one to three whole digits, a point, four decimals.
        const qsizetype dot = r->frequency.indexOf(QLatin1Char('.'));
        if (dot < 1 || dot > 3 || r->frequency.size() != dot + 5)
            std::abort();
    }
    if (const auto field = ChannelCommands::FrequencyField(text)) {
        if (field->size() != 8)
            std::abort();
        (void)ChannelCommands::WriteCommand(channel, *field);
    }
    (void)ChannelCommands::ToneCommands(text, tones);
    (void)TrunkType::BankOfReply(text);
    const int type = TrunkType::IndexOfReply(text);
    if (type < -1 || type >= TrunkType::kTypes)
        std::abort();
    return 0;
}
