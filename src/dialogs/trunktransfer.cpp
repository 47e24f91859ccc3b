#include "trunktransfer.h"

#include "module1.h"
#include "prompt.h"
#include "talkgroupcommands.h"
#include "transferrun.h"

namespace TrunkTransfer {

std::chrono::milliseconds StartWait{2900};
std::function<void(bool)> WaitWatcher;

namespace {

const QString kTrunk = QStringLiteral("KEY13");

bool watchedWait(TransferRun& run)
{
    if (WaitWatcher)
        WaitWatcher(true);
    const bool ok = run.wait(StartWait);
    if (WaitWatcher)
        WaitWatcher(false);
    return ok;
}

} // namespace

QString SlotPlace(int bank, int list, int slot)
{
    return QStringLiteral("ID %1%2 of bank %3")
        .arg(QChar('A' + list))
        .arg(TalkgroupCommands::SlotDigit(slot))
        .arg(bank + 1);
}

bool StartTrunkBank(TransferRun& run, int bank)
{
    const QString where = QStringLiteral("the start of trunking on bank %1").arg(bank + 1);
    run.send(TalkgroupCommands::BankCommand(bank), where);
    run.send(kTrunk, where);
    run.send(kTrunk, where);
    // On the monotonic clock, so the wait ends whatever the time of day does.
    if (!watchedWait(run))
        return false;
    run.send(QStringLiteral("KEY01"), where);
    const QString mode = run.send(QStringLiteral("MD"), where);
    if (!run.ok())
        return false;
    Module1::Mode = mode;
    if (TalkgroupCommands::TrunkHold(mode))
        return true;
    Prompt::MsgBox(QStringLiteral("Unable to start trunking on Bank %1. Either this is not a trunked bank, the "
                                  "trunked system is not in receiver range, or the scanner was not in trunked mode "
                                  "initially.")
                       .arg(bank + 1),
                   Prompt::OKOnly, Prompt::Exclamation, QStringLiteral("Not in Trunked Mode"));
    run.send(kTrunk, where);
    return false;
}

bool Run(TransferFrame* dialog, const QString& progress, const StopWords& words,
         const std::function<void(int bank)>& ticked, const std::function<bool(TransferRun& run, int bank)>& work)
{
    TransferRun run(dialog, Module1::Form2());
    if (!run.claimed())
        return false;
    run.begin(progress);
    // The reply goes back to the scanner as a command at the end: only a list
    // of bank letters will do. Anything else (a garbled or unasked line,
    // "ERR") stops the run here, before it has changed anything.
    const QString saved =
        run.send(QStringLiteral("SB"), QStringLiteral("the active banks"), TalkgroupCommands::IsBankLetters);
    const bool banksSaved = TalkgroupCommands::IsBankLetters(saved);
    for (int bank = 0; bank < 10; ++bank) {
        if (!run.yield())
            break;
        if (!run.bankTicked(bank))
            continue;
        ticked(bank);
        if (StartTrunkBank(run, bank) && !work(run, bank))
            break;
    }
    MousePointer::SetHourglass(false);
    if (banksSaved) {
        run.sendClosing(saved, QStringLiteral("the return to the active banks"));
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
    }
    run.tellIfStopped(words.title, words.what,
                      !run.stoppedEarly() ? QString()
                          : banksSaved    ? words.rest
                                          : words.untouched);
    run.finish();
    return !run.stoppedEarly();
}

} // namespace TrunkTransfer
