#include "frmuploadtrs.h"

#include "consolewindow.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "prompt.h"
#include "talkgroupcommands.h"
#include "transferrun.h"
#include "trunktransfer.h"

namespace {

using namespace TalkgroupCommands;

// The scanner refused an ID: OK goes on, Cancel ends the upload.
bool goOnAfterRejected(const QString& id)
{
    return Prompt::MsgBox(QStringLiteral("Kelmora could not upload talkgroup ID: ") + id
                              + QStringLiteral(". This talkgroup may be invalid, or you may not have the correct "
                                               "fleet map set. Click OK to continue, or Cancel to abort."),
                          Prompt::OKCancel, Prompt::Exclamation, QStringLiteral("Invalid Talkgroup Entry."))
        != Prompt::Cancel;
}

// The 100 slots of one bank: each slot's ID, and "PI" for a slot marked
// priority. False when the run must stop or the user cancelled; `underWay`
// then tells whether it stopped within a slot's commands.
bool writeBank(TransferRun& run, int bank, bool& underWay)
{
    for (int list = 0; list < 10; ++list) {
        for (int slot = 1; slot <= 10; ++slot) {
            ConsoleWindow* console = run.console();
            if (!console)
                return false;
            const int row = TalkgroupRow(bank, list, slot);
            const QString id = UploadId(console->MSFlexGrid2->TextMatrix(row, TgCol_Id));
            const bool priority = console->MSFlexGrid2->TextMatrix(row, TgCol_Priority) == QLatin1String("X");
            const QString where = TrunkTransfer::SlotPlace(bank, list, slot);
            // An ID that cannot go on the line is refused as the scanner would.
            underWay = Sendable(id);
            const QString reply = Sendable(id) ? run.send(WriteCommand(list, slot, id), where) : QStringLiteral("ERR");
            if (!run.ok())
                return false;
            if (reply == QLatin1String("ERR") && !id.trimmed().isEmpty() && (!goOnAfterRejected(id) || !run.ok()))
                return false;
            if (priority)
                run.send(PriorityCommand(list, slot), where);
            if (!run.ok())
                return false;
            underWay = false;
            if (!run.yield())
                return false;
        }
    }
    return true;
}

// The upload; false when it could not start (another transfer runs) or it
// stopped early.
bool upload(TransferFrame* dialog)
{
    bool underWay = false;
    return TrunkTransfer::Run(
        dialog, QStringLiteral("Loading ID's"),
        {QStringLiteral("Upload Stopped"), QStringLiteral("the upload"),
         QStringLiteral("The IDs not written were left as they were in the scanner."),
         QStringLiteral("No ID was written, and the scanner was left as it was."),
         [&underWay] { return underWay ? QStringLiteral("That ID may be written in part.") : QString(); }},
        [](int) {}, [&underWay](TransferRun& run, int bank) { return writeBank(run, bank, underWay); });
}

} // namespace

frmUploadtrs::frmUploadtrs(QWidget* parent)
    : TransferFrame(QStringLiteral("Upload Trunked Data"), QStringLiteral("Select Bank(s) to Upload"),
                    QStringLiteral("Upload Now"), BankNaming::Numbers, parent)
{
    setObjectName(QStringLiteral("frmUploadtrs"));
}

void frmUploadtrs::Command1_Click()
{
    RunTransfer(upload);
}
