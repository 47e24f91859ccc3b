#include "frmdownload.h"

#include "channelcommands.h"
#include "consolewindow.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "transferrun.h"

#include <QLabel>

namespace {

// Writes a channel's record into its row, moving the grid's current cell
// through the cells written.
void writeRow(MSFlexGrid& grid, int channel, const ChannelCommands::Record& r)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("X") : QStringLiteral(" "); };
    grid.setRow(channel);
    const QString texts[] = {r.frequency, flag(r.trunk), flag(r.delay), flag(r.lockout), flag(r.line)};
    for (int col = ChCol_Frequency; col <= ChCol_Line; ++col) {
        grid.setCol(col);
        grid.setText(texts[col - ChCol_Frequency]);
    }
    grid.setCol(ChCol_Ctcss);
    if (r.tone)
        grid.setText(*r.tone);
}

// The download; false when it could not start (another transfer runs) or
// it stopped early (a broken reply, the port closed).
bool download(TransferFrame* dialog)
{
    TransferRun run(dialog);
    if (!run.claimed())
        return false;
    const QString mode = run.console()->mode->text();
    if (mode == QLatin1String("MD07") || mode == QLatin1String("MD08"))
        run.send(QStringLiteral("KEY01"), QStringLiteral("the MANUAL key"));
    run.begin(QStringLiteral("Downloading..."));
    run.yield();
    const int total = run.tickedChannels();
    int read = 0;
    Module1::TrunkBankSelected = false;   // also when the run stops before its banks
    for (int bank = 0; bank < 10 && run.ok(); ++bank) {
        Module1::TrunkBankSelected = false;
        if (!run.bankTicked(bank))
            continue;
        Module1::ScanlistDirty = true;
        for (int ch = 30 * bank + 1; ch <= 30 * bank + 30; ++ch) {
            // A reply that is no record of this channel is a broken one: the
            // run stops there, and this row and the rest stay as they are.
            std::optional<ChannelCommands::Record> record;
            run.send(ChannelCommands::ReadCommand(ch), QStringLiteral("channel %1").arg(ch),
                     [&](const QString& reply) {
                         record = ChannelCommands::ParseReply(reply, ch, Module1::CtcssTone);
                         return record.has_value();
                     });
            if (!run.ok())
                break;
            run.showChannel(ch);
            const bool goOn = run.yield();
            // The reply in hand is written while the console is open, even
            // when the user has just asked the run to stop.
            ConsoleWindow* console = run.console();
            if (!console)
                break;
            writeRow(*console->MSFlexGrid1, ch, *record);
            ++read;
            if (!goOn)
                break;
        }
    }
    run.tellIfStopped(QStringLiteral("Download Stopped"), QStringLiteral("the download"),
                      total == 0 ? QStringLiteral("No bank was ticked.")
                                 : QStringLiteral("%1 of %2 channels were read; the channels not read were left as "
                                                  "they were.")
                                       .arg(read)
                                       .arg(total));
    run.finish();
    return !run.stoppedEarly();
}

} // namespace

frmDownload::frmDownload(QWidget* parent)
    : TransferFrame(QStringLiteral("Download Conventional Data"), QStringLiteral("Select Bank(s) to Download"),
                    QStringLiteral("Download Now"), BankNaming::Letters, parent)
{
    setObjectName(QStringLiteral("frmDownload"));
}

void frmDownload::Command1_Click()
{
    RunTransfer(download);
}
