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

LeftOnBank LeftBehind(int bank, const QString& saved)
{
    // The banks by their numbers, and the panel's key of each: 1 to 9, and 0
    // for bank 10.
    QStringList others;
    QStringList keys;
    const QString active = saved.mid(3);
    const QChar letter(QLatin1Char('A' + bank));
    for (int b = 0; b < 10; ++b) {
        const QChar l(QLatin1Char('A' + b));
        const bool wasOn = active.contains(l);
        if (b != bank && wasOn)
            others << QString::number(b + 1);
        // The key turns a bank on or off: those that were on, and this one
        // unless it was on already.
        if (b == bank ? !wasOn : wasOn)
            keys << QString::number((b + 1) % 10);
    }
    LeftOnBank left;
    left.said = QStringLiteral("The scanner may be left trunking on bank %1 alone").arg(bank + 1);
    if (!others.isEmpty())
        left.said += (others.size() == 1 ? QStringLiteral(", with bank ") : QStringLiteral(", with banks "))
            + StopRule::Listed(others) + QStringLiteral(" inactive");
    if (!active.contains(letter))
        left.said += QStringLiteral("; bank %1 was not active before").arg(bank + 1);
    left.said += QLatin1Char('.');
    // SCAN lets a scanner held on the bank scan again; while it scans, a
    // number key turns its bank on or off (with Active Banks chosen). Cut
    // off before it held the bank, it may have left trunking: TRNK then.
    const QString trunk = QStringLiteral("TRNK if the display does not show TRUNK");
    left.first = keys.isEmpty()
        ? QStringLiteral("set it back (press SCAN on the panel, then %1)").arg(trunk)
        : QStringLiteral("set the banks back (press SCAN on the panel, then %1 %2 with Active Banks chosen on the "
                         "Options tab, then %3)")
              .arg(keys.size() == 1 ? QStringLiteral("the key") : QStringLiteral("the keys"), StopRule::Listed(keys),
                   trunk);
    return left;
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
    int switchedTo = -1;   // the bank the scanner was last put on alone
    for (int bank = 0; bank < 10; ++bank) {
        if (!run.yield())
            break;
        if (!run.bankTicked(bank))
            continue;
        ticked(bank);
        if (run.ok())
            switchedTo = bank;
        if (StartTrunkBank(run, bank) && !work(run, bank))
            break;
    }
    MousePointer::SetHourglass(false);
    bool banksBack = true;
    if (banksSaved) {
        run.sendClosing(saved, QStringLiteral("the return to the active banks"));
        banksBack = run.linkUp();
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
    }
    QString rest;
    LeftOnBank left;
    if (run.stoppedEarly() && !banksSaved) {
        rest = words.untouched;
    } else if (run.stoppedEarly()) {
        const QString under = words.underWay ? words.underWay() : QString();
        rest = under.isEmpty() ? words.rest : under + QLatin1Char(' ') + words.rest;
    }
    // Cut off before the closing could give the scanner its banks back.
    if (switchedTo >= 0 && !banksBack) {
        left = LeftBehind(switchedTo, saved);
        rest = rest.isEmpty() ? left.said : rest + QLatin1Char(' ') + left.said;
    }
    run.tellIfStopped(words.title, words.what, rest, left.first);
    run.finish();
    return !run.stoppedEarly();
}

} // namespace TrunkTransfer
