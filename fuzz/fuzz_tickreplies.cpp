// The replies the polling ticks read, whole and line by line as they come
// off the line: the identity, "MA", "SG", "MD" and "IC". No reply may crash
// them or trip a sanitizer.
#include "channeldisplay.h"
#include "console_bc245xlt/modecodes.h"
#include "identityreply.h"
#include "tickreplies.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

namespace {

void readReply(const QString& r)
{
    // Identity ("SI").
    (void)IdentityReply::IsBc245Identity(r);
    (void)IdentityReply::AtStartup(r);
    (void)IdentityReply::OnTick(r);

    // Channel ("MA") and signal ("SG", "WI").
    const QString ch = ChannelDisplay::ChannelText(r);
    (void)ChannelDisplay::ChannelFrequencyText(r);
    (void)ChannelDisplay::SearchFrequencyText(r);
    (void)ChannelDisplay::BankOf(ch);
    (void)ChannelDisplay::WithPriorityMark(ch, r);
    (void)ChannelDisplay::WithPriorityMark(r, r);
    (void)TickReplies::SignalBars(r);

    // Mode ("MD").
    (void)Bc245Mode::TrunkingLetter(r);
    (void)Bc245Mode::IsScanning(r);
    (void)Bc245Mode::OpensSkipMemory(r);
    (void)Bc245Mode::PanelSeparator(r);

    // Talkgroup slot ("IC").
    (void)TickReplies::IdListLetter(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readReply(text);
    // Several lines at once, as an unasked line behind a reply arrives.
    const QStringList lines = text.split(QLatin1Char('\r'));
    if (lines.size() > 1) {
        for (const QString& line : lines)
            readReply(line);
    }
    return 0;
}
