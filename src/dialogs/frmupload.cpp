#include "frmupload.h"

#include "channelcommands.h"
#include "consolewindow.h"
#include "flexgrid.h"
#include "form3.h"
#include "gridlayout.h"
#include "module1.h"
#include "transferrun.h"

namespace {

using namespace ChannelCommands;

bool isX(const QString& cell)
{
    return cell == QLatin1String("X");
}

// One channel's commands, in the order the scanner takes them.
void uploadChannel(TransferRun& run, TransferFrame* dialog, int ch, bool bc245)
{
    const MSFlexGrid& grid = *run.console()->MSFlexGrid1;
    const QString tone = grid.TextMatrix(ch, ChCol_Ctcss);
    const std::optional<QString> frequency = FrequencyField(grid.TextMatrix(ch, ChCol_Frequency));
    const bool delay = isX(grid.TextMatrix(ch, ChCol_Delay));
    const bool lockout = isX(grid.TextMatrix(ch, ChCol_Lockout));
    const bool line = isX(grid.TextMatrix(ch, ChCol_Line));
    const bool trunked = isX(grid.TextMatrix(ch, ChCol_Trunk));
    const int bank = BankOfChannel(ch);
    const QString where = QStringLiteral("channel %1").arg(ch);

    if (trunked) {
        run.sendAll(BankKeys(bc245, bank), where);
        // The BC245XLT asks the bank's system type once per bank, at its
        // first trunked channel, then is keyed again for the channel.
        if (bc245 && !Module1::TrunkBankSelected && run.ok()) {
            Form3::ShowModal(dialog, &run.rule(),
                             QStringLiteral("the trunking system type of bank %1 (channel %2)").arg(bank + 1).arg(ch));
            run.sendAll(BankKeys(true, bank), where);
            if (run.ok())
                Module1::TrunkBankSelected = true;
        }
    }
    // A frequency cell that holds no frequency leaves out only the "PM".
    if (frequency)
        run.send(WriteCommand(ch, *frequency), where);
    if (trunked)
        run.send(QStringLiteral("KEY13"), where);
    run.send(SelectCommand(ch), where);
    run.send(FlagCommand(QStringLiteral("DL"), delay), where);
    run.send(FlagCommand(QStringLiteral("LO"), lockout), where);
    run.send(FlagCommand(QStringLiteral("AR"), line), where);
    run.sendAll(ToneCommands(tone, Module1::CtcssTone), where);
}

// The upload; false when it could not start (another transfer runs) or it
// stopped early (a broken reply, the port closed).
bool upload(TransferFrame* dialog)
{
    TransferRun run(dialog);
    if (!run.claimed())
        return false;
    const bool bc245 = Module1::Model == QLatin1String("BC245");
    run.begin(QStringLiteral("Uploading..."));
    run.yield();
    const int total = run.tickedChannels();
    int written = 0;
    int under = 0;   // the channel under way when the run stopped
    for (int bank = 0; bank < 10 && run.ok(); ++bank) {
        Module1::TrunkBankSelected = false;
        if (!run.bankTicked(bank))
            continue;
        for (int ch = 30 * bank + 1; ch <= 30 * bank + 30; ++ch) {
            run.showChannel(ch);
            if (!run.yield())
                break;
            under = ch;
            uploadChannel(run, dialog, ch, bc245);
            if (!run.ok())
                break;
            ++written;
        }
    }
    MousePointer::SetHourglass(false);
    // Back on channel 1 however the run ended, while the link stands.
    run.sendClosing(QStringLiteral("MA001"), QStringLiteral("the return to channel 1"));
    QString rest = total == 0 ? QStringLiteral("No bank was ticked")
                              : QStringLiteral("%1 of %2 channels were written").arg(written).arg(total);
    if (run.stoppedEarly() && total > 0) {
        // The channel under way got part of its commands, or all of them.
        if (under > 0)
            rest += QStringLiteral(" and channel %1 may be written in part").arg(under);
        rest += QStringLiteral("; the channels not written were left as they were in the scanner");
    }
    rest += QLatin1Char('.');
    run.tellIfStopped(QStringLiteral("Upload Stopped"), QStringLiteral("the upload"), rest);
    run.finish();
    return !run.stoppedEarly();
}

} // namespace

frmUpload::frmUpload(QWidget* parent)
    : TransferFrame(QStringLiteral("Upload Conventional Data"), QStringLiteral("Select Bank(s) to Upload"),
                    QStringLiteral("Upload Now"), BankNaming::Letters, parent)
{
    setObjectName(QStringLiteral("frmUpload"));
}

void frmUpload::Command1_Click()
{
    RunTransfer(upload);
}
