#include "frmdownloadtrs.h"

#include "consolewindow.h"
#include "flexgrid.h"
#include "gridlayout.h"
#include "module1.h"
#include "talkgroupcommands.h"
#include "transferrun.h"
#include "trunktransfer.h"

#include <QCheckBox>
#include <QLayout>

namespace {

using namespace TalkgroupCommands;

void setCell(MSFlexGrid& grid, int row, int col, const QString& text)
{
    if (grid.TextMatrix(row, col) != text)
        grid.setTextMatrix(row, col, text);
}

// A list's priority mark as the scanner reports it: "X" in slot `slot`
// (none for 0), and no stale mark in the other rows of the list.
void markPriority(MSFlexGrid& grid, int bank, int list, int slot)
{
    for (int k = 1; k <= 10; ++k)
        setCell(grid, TalkgroupRow(bank, list, k), TgCol_Priority, k == slot ? QStringLiteral("X") : QString());
}

// The 100 slots of one bank, each with its "IC" and its list's "PI". A reply
// that is neither a record of the slot nor "NG" (an empty slot) is a broken
// one: the run stops there and the slot stays as it was. False when the run
// must stop.
bool readBank(TransferRun& run, int bank, bool clearTags)
{
    for (int list = 0; list < 10; ++list) {
        for (int slot = 1; slot <= 10; ++slot) {
            const int row = TalkgroupRow(bank, list, slot);
            const QString where = TrunkTransfer::SlotPlace(bank, list, slot);
            SlotReply id;
            run.send(ReadCommand(list, slot), where, [&](const QString& reply) {
                id = ReadSlotReply(reply, list, slot);
                return id.kind != SlotReply::Broken;
            });
            if (!run.ok())
                return false;
            std::optional<int> priority;
            run.send(PriorityQuery(list), where, [&](const QString& reply) {
                priority = ParsePriorityReply(reply, list);
                return priority.has_value();
            });
            ConsoleWindow* console = run.console();
            if (!console)
                return false;
            MSFlexGrid& grid = *console->MSFlexGrid2;
            setCell(grid, row, TgCol_Id, id.id);
            if (clearTags)
                setCell(grid, row, TgCol_Alpha, QString());
            if (priority)
                markPriority(grid, bank, list, *priority);
            // The window keeps answering during a bank's 200 exchanges.
            if (!run.yield())
                return false;
        }
    }
    return true;
}

// The download; false when it could not start (another transfer runs) or
// it stopped early.
bool download(TransferFrame* dialog)
{
    const bool clearTags = static_cast<frmDownloadtrs*>(dialog)->Check1->isChecked();
    return TrunkTransfer::Run(
        dialog, QStringLiteral("Reading ID's"),
        {QStringLiteral("Download Stopped"), QStringLiteral("the download"),
         QStringLiteral("The IDs not read were left as they were."),
         QStringLiteral("No ID was read, and the scanner was left as it was."), {}},
        [](int) { Module1::ScanlistDirty = true; },
        [clearTags](TransferRun& run, int bank) { return readBank(run, bank, clearTags); });
}

} // namespace

frmDownloadtrs::frmDownloadtrs(QWidget* parent)
    : TransferFrame(QStringLiteral("Download Trunked Data"), QStringLiteral("Select Bank(s) to Download"),
                    QStringLiteral("Download Now"), BankNaming::Numbers, parent)
{
    setObjectName(QStringLiteral("frmDownloadtrs"));
    Check1 = new QCheckBox(QStringLiteral("Kelmora should clear Alpha tags for ID's written to this bank."), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    layout()->addWidget(Check1);
    setFixedSize(sizeHint().expandedTo(size()));
}

void frmDownloadtrs::Command1_Click()
{
    RunTransfer(download);
}
