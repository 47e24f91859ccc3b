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

    if (trunked) {
        run.sendAll(BankKeys(bc245, bank));
        // The BC245XLT asks the bank's system type once per bank, at its
        // first trunked channel, then is keyed again for the channel.
        if (bc245 && !Module1::TrunkBankSelected && run.ok()) {
            Form3::ShowModal(dialog);
            run.sendAll(BankKeys(true, bank));
            Module1::TrunkBankSelected = true;
        }
    }
    // A frequency cell that holds no frequency leaves out only the "PM".
    if (frequency)
        run.send(WriteCommand(ch, *frequency));
    if (trunked)
        run.send(QStringLiteral("KEY13"));
    run.send(SelectCommand(ch));
    run.send(FlagCommand(QStringLiteral("DL"), delay));
    run.send(FlagCommand(QStringLiteral("LO"), lockout));
    run.send(FlagCommand(QStringLiteral("AR"), line));
    run.sendAll(ToneCommands(tone, Module1::CtcssTone));
}

// The upload; false when it could not start (another transfer runs).
bool upload(TransferFrame* dialog)
{
    TransferRun run(dialog);
    if (!run.claimed())
        return false;
    const bool bc245 = Module1::Model == QLatin1String("BC245");
    run.begin(QStringLiteral("Uploading..."));
    run.yield();
    for (int bank = 0; bank < 10 && run.ok(); ++bank) {
        Module1::TrunkBankSelected = false;
        if (!run.bankTicked(bank))
            continue;
        for (int ch = 30 * bank + 1; ch <= 30 * bank + 30; ++ch) {
            run.showChannel(ch);
            if (!run.yield())
                break;
            uploadChannel(run, dialog, ch, bc245);
        }
    }
    MousePointer::SetHourglass(false);
    // Only after a whole run: a run that stopped sends nothing more.
    if (run.ok())
        run.send(QStringLiteral("MA001"));
    return true;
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
