#include "trunktransfer.h"

#include "consolewindow.h"
#include "module1.h"
#include "prompt.h"
#include "talkgroupcommands.h"
#include "transferframe.h"
#include "transferrun.h"

#include <QPushButton>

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

QString BankNumbers(const QString& saved)
{
    QStringList numbers;
    const QString active = saved.mid(3);
    for (int b = 0; b < 10; ++b)
        if (active.contains(QLatin1Char('A' + b)))
            numbers << QString::number(b + 1);
    return StopRule::Listed(numbers);
}

namespace {

// "banks 1, 2 and 5", "bank 3", with a capital when it begins a sentence.
QString banksWords(const QString& saved, bool capital = false)
{
    const QString numbers = BankNumbers(saved);
    const bool many = numbers.contains(QLatin1Char(' '));
    return (capital ? (many ? QStringLiteral("Banks ") : QStringLiteral("Bank "))
                    : (many ? QStringLiteral("banks ") : QStringLiteral("bank ")))
        + numbers;
}

// "The scanner may be left on bank 1 alone, with banks 2 and 5 inactive."
QString leftOn(int bank, const QString& saved)
{
    // The saved list without that bank: the ones it may have left inactive.
    const QString others = QStringLiteral("SB ") + QString(saved.mid(3)).remove(QLatin1Char('A' + bank));
    QString said = QStringLiteral("The scanner may be left on bank %1 alone").arg(bank + 1);
    if (!BankNumbers(others).isEmpty())
        said += QStringLiteral(", with ") + banksWords(others) + QStringLiteral(" inactive");
    return said + QLatin1Char('.');
}

// Two sentences, either of them perhaps empty.
QString joined(const QString& a, const QString& b)
{
    return a.isEmpty() ? b : b.isEmpty() ? a : a + QLatin1Char(' ') + b;
}

} // namespace

bool GiveBack(ConsoleWindow& console, const QString& saved)
{
    StopRule rule(&console);
    const QString model = rule.send(QStringLiteral("SI"), QStringLiteral("the scanner's model"),
                                    [](const QString& reply) { return !reply.isEmpty(); });
    // "ERR" is the BC895XLT's answer: the polling hands over to the other
    // console, and this scanner is not on the line.
    if (model == QLatin1String("ERR"))
        return false;
    const QString where = QStringLiteral("the return to the active banks");
    rule.send(saved, where);
    // TRUNK leaves trunking from any trunk mode and starts talkgroup scan
    // from any other: from trunk hold it takes two presses, as the closing
    // sends them.
    QString mode;
    for (int presses = 0; !rule.stopped(); ++presses) {
        mode = rule.send(QStringLiteral("MD"), where, TalkgroupCommands::IsModeCode);
        if (rule.stopped() || TalkgroupCommands::TalkgroupScan(mode) || presses == 2)
            break;
        rule.send(kTrunk, where);
    }
    // For the one line of the status line: the cause first, in few words.
    const QString owed = QStringLiteral(" while giving the scanner back ") + banksWords(saved)
        + QStringLiteral(" and trunk scanning; check the cable, then press Connect on the Options tab.");
    if (rule.cutOff())
        console.ShowStopNote(QStringLiteral("No reply") + owed);
    else if (rule.broke())
        console.ShowStopNote(QStringLiteral("Unreadable reply") + owed);
    if (rule.stopped())
        return false;
    console.ShowStopNote(banksWords(saved, true)
                      + (TalkgroupCommands::TalkgroupScan(mode)
                             ? QStringLiteral(" and trunk scanning given back to the scanner.")
                             : QStringLiteral(" given back to the scanner; it did not go back to trunk scanning.")));
    return true;
}

bool Run(TransferFrame* dialog, const QString& progress, const StopWords& words,
         const std::function<void(int bank)>& ticked, const std::function<bool(TransferRun& run, int bank)>& work)
{
    TransferRun run(dialog, Module1::Form2());
    if (!run.claimed())
        return false;
    run.begin(progress);
    // What an earlier run that was cut off still owes the scanner goes out
    // first: its active banks, read now, are the ones to give back at the end.
    if (ConsoleWindow* console = run.console(); console && console->owedClosing.run && run.ok()
        && !console->SettleOwedClosing())
        run.rule().failed(QStringLiteral("the return to the active banks"));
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
    bool returned = true;
    if (banksSaved) {
        const bool up = run.linkUp();
        run.sendClosing(saved, QStringLiteral("the return to the active banks"));
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
        run.sendClosing(kTrunk, QStringLiteral("the return to trunk scanning"));
        returned = up && !run.rule().closingFailed();
    }
    QString rest;
    if (run.stoppedEarly() && !banksSaved) {
        rest = words.untouched;
    } else if (run.stoppedEarly()) {
        rest = joined(words.underWay ? words.underWay() : QString(), words.rest);
    }
    ConsoleWindow* console = run.console();
    if (console && !returned) {
        // The closing could not run whole: the console sends it once the
        // scanner answers again.
        console->owedClosing = {[saved](ConsoleWindow& c) { return GiveBack(c, saved); },
                                QStringLiteral("gives the scanner back ") + banksWords(saved)
                                    + QStringLiteral(" and trunk scanning")};
        if (switchedTo >= 0)
            rest = joined(rest, leftOn(switchedTo, saved));
    }
    if (console && console->owedClosing.run) {
        // Where the message sends the user to Connect, that gives the banks
        // back; the action button does so too, before its own run.
        if (run.rule().needsConnect() || !run.rule().stopped())
            run.rule().connectAlso(QStringLiteral("Kelmora then ") + console->owedClosing.gives);
        else if (dialog)
            rest = joined(rest, dialog->Command1->text() + QStringLiteral(" first ") + console->owedClosing.gives
                                    + QLatin1Char('.'));
    }
    run.tellIfStopped(words.title, words.what, rest);
    run.finish();
    return !run.stoppedEarly();
}

} // namespace TrunkTransfer
