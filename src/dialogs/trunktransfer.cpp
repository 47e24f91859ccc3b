#include "trunktransfer.h"

#include "consolewindow.h"
#include "identity.h"
#include "identityreply.h"
#include "linehold.h"
#include "module1.h"
#include "prompt.h"
#include "talkgroupcommands.h"
#include "textrules.h"
#include "transferframe.h"
#include "transferrun.h"

#include <QPointer>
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

const QString kReturnPlace = QStringLiteral("the return to the active banks");
const QString kTrunkPlace = QStringLiteral("the return to trunk scanning");

// "SI" on the console's line: the serial number of the BC245XLT that
// answers, "N/A" for a BC895XLT; none when the reply broke or did not come
// (the rule has stopped).
std::optional<QString> whoAnswers(StopRule& rule, ConsoleWindow& console)
{
    const QPointer<ConsoleWindow> guard(&console);
    const QString identity =
        rule.send(QStringLiteral("SI"), QStringLiteral("the scanner's model"), [](const QString& reply) {
            return reply == QLatin1String("ERR") || IdentityReply::IsBc245Identity(reply);
        });
    if (rule.stopped() || !guard)
        return std::nullopt;
    Module1::NoteWhoAnswers(&console, identity);
    return console.link.serialNumber;
}

// How a return to the active banks and trunk scanning went.
struct GiveBackResult {
    enum Given {
        Whole,              // the banks back, and the scanner scans talkgroups
        NotTrunkScanning,   // the banks back, but TRUNK did not bring talkgroup scan
        OtherScanner,       // another scanner answers: nothing was sent to it
        Refused,            // the scanner refused the banks ("ERR")
        Broke,              // a reply could not be read, the line still up
        NoReply,            // the scanner stopped answering: the port is closed
    } given = Broke;
    bool banksBack = false;   // the scanner took the banks
    QString note;             // what the status line says of it
};

// When a reply broke or did not come (the rule has stopped): for the one
// line of the status line, the cause first, in few words.
GiveBackResult stoppedAt(const StopRule& rule, const QString& what)
{
    GiveBackResult result;
    result.given = rule.cutOff() ? GiveBackResult::NoReply : GiveBackResult::Broke;
    result.note = (rule.cutOff() ? QStringLiteral("No reply") : QStringLiteral("Unreadable reply"))
        + QStringLiteral(" while giving the scanner back ") + what
        + QStringLiteral("; check the cable, then press Connect on the Options tab.");
    return result;
}

// The saved banks, then TRUNK until the scanner scans talkgroups, to the
// scanner they are owed to.
GiveBackResult returnTo(StopRule& rule, const OwedClosing& owed)
{
    GiveBackResult result;
    const QString banks = rule.send(owed.saved, kReturnPlace);
    if (!rule.stopped() && banks == QLatin1String("ERR")) {
        result.given = GiveBackResult::Refused;
        result.note = QStringLiteral("The scanner refused the banks: ") + owed.what
            + QStringLiteral(" stay owed to it; press Connect on the Options tab to try again.");
        return result;
    }
    result.banksBack = !rule.stopped();
    // TRUNK leaves trunking from any trunk mode and starts talkgroup scan
    // from any other: from trunk hold it takes two presses, as the closing
    // sends them.
    QString mode;
    for (int presses = 0; !rule.stopped(); ++presses) {
        mode = rule.send(QStringLiteral("MD"), kReturnPlace, TalkgroupCommands::IsModeCode);
        if (rule.stopped() || TalkgroupCommands::TalkgroupScan(mode) || presses == 2)
            break;
        rule.send(kTrunk, kReturnPlace);
    }
    if (rule.stopped()) {
        const bool banksBack = result.banksBack;
        result = stoppedAt(rule, owed.what);
        result.banksBack = banksBack;
    } else if (TalkgroupCommands::TalkgroupScan(mode)) {
        result.given = GiveBackResult::Whole;
        result.note = Capitalized(owed.what) + QStringLiteral(" given back to the scanner.");
    } else {
        result.given = GiveBackResult::NotTrunkScanning;
        result.note = banksWords(owed.saved, true)
            + QStringLiteral(" given back to the scanner, but not trunk scanning: press SCAN on the panel, then "
                             "TRNK if the display does not show TRUNK.");
    }
    return result;
}

// The return owed to the scanner that answers on the console's line;
// given back, it is owed no more.
GiveBackResult giveBack(ConsoleWindow& console)
{
    const QPointer<ConsoleWindow> guard(&console);
    const LineHold hold;
    StopRule rule(&console);
    const std::optional<QString> serial = whoAnswers(rule, console);
    if (!guard)
        return {};
    if (!serial) {
        // Not known who answers: named as what was owed on this port.
        const OwedClosing* likely = Module1::OwedOnLine(console);
        return stoppedAt(rule, (likely ? likely : &Module1::Owed().first())->what);
    }
    const OwedClosing* owed =
        *serial == QLatin1String("N/A") ? nullptr : Module1::OwedTo(*serial, console.MSComm1.CommPort());
    if (!owed)
        return {GiveBackResult::OtherScanner, false, Module1::StillOwed()};
    const OwedClosing given = *owed;
    const GiveBackResult result = returnTo(rule, given);
    if (result.given == GiveBackResult::Whole || result.given == GiveBackResult::NotTrunkScanning)
        Module1::ForgetOwed(given);
    return result;
}

} // namespace

bool SettleOwed(ConsoleWindow& console)
{
    if (Module1::Owed().isEmpty())
        return true;
    const QPointer<ConsoleWindow> guard(&console);
    const GiveBackResult result = giveBack(console);
    if (!guard)
        return false;
    console.ShowStopNote(result.note);
    return result.given != GiveBackResult::Broke && result.given != GiveBackResult::NoReply;
}

bool Run(TransferFrame* dialog, const QString& progress, const StopWords& words,
         const std::function<void(int bank)>& ticked, const std::function<bool(TransferRun& run, int bank)>& work)
{
    TransferRun run(dialog, Module1::Form2());
    if (!run.claimed())
        return false;
    run.begin(progress);
    // What an earlier run that was cut off still owes this scanner goes out
    // first: its active banks, read now, are the ones to give back at the
    // end. What another scanner is owed stays with it.
    if (ConsoleWindow* console = run.console(); console && !Module1::Owed().isEmpty() && run.ok() && !SettleOwed(*console))
        run.rule().failed(kReturnPlace);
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
    bool banksBack = false;   // the scanner took its banks back
    if (banksSaved) {
        const bool up = run.linkUp();
        // "ERR" is a refusal: the banks are not back.
        run.sendClosing(saved, kReturnPlace, [](const QString& reply) { return reply != QLatin1String("ERR"); });
        banksBack = up && !run.rule().closingFailed();
        run.sendClosing(kTrunk, kTrunkPlace);
        run.sendClosing(kTrunk, kTrunkPlace);
        returned = up && !run.rule().closingFailed();
    }
    ConsoleWindow* console = run.console();
    if (console && banksSaved && !returned) {
        // The closing could not run whole: owed to this scanner until it
        // answers again.
        OwedClosing owed;
        owed.saved = saved;
        owed.what = banksWords(saved) + QStringLiteral(" and trunk scanning");
        if (console->link.identified && console->link.serialNumber != QLatin1String("N/A"))
            owed.serial = console->link.serialNumber;
        owed.comPort = console->MSComm1.CommPort();
        Module1::Owe(owed);
        if (run.linkUp()) {
            // A reply of the closing broke with the line still up: the
            // scanner gets its banks and trunk scanning back now, while
            // nothing else has changed them, not at some later Connect.
            const GiveBackResult given = giveBack(*console);
            console = run.console();
            banksBack = banksBack || given.banksBack;
            if (given.given == GiveBackResult::Whole || given.given == GiveBackResult::NotTrunkScanning) {
                returned = true;
                run.rule().closingMended();
                if (console && given.given == GiveBackResult::NotTrunkScanning)
                    console->ShowStopNote(given.note);
            } else if (given.given == GiveBackResult::NoReply) {
                run.rule().closingTimedOut(kReturnPlace);
            }
        }
    }
    QString rest;
    if (run.stoppedEarly() && !banksSaved) {
        rest = words.untouched;
    } else if (run.stoppedEarly()) {
        rest = joined(words.underWay ? words.underWay() : QString(), words.rest);
    }
    // Once its banks are back, only its mode may be left.
    if (console && !returned && switchedTo >= 0)
        rest = joined(rest, banksBack ? QStringLiteral("The scanner may be left out of trunk scanning.")
                                      : leftOn(switchedTo, saved));
    if (const OwedClosing* still = console ? Module1::OwedOnLine(*console) : nullptr) {
        // Where the message sends the user to Connect, that gives the banks
        // back; the action button does so too, before its own run.
        const QString gives = QStringLiteral("gives the scanner back ") + still->what;
        if (run.rule().needsConnect() || !run.rule().stopped())
            run.rule().connectAlso(QStringLiteral("Kelmora then ") + gives);
        else if (dialog)
            rest = joined(rest, dialog->Command1->text() + QStringLiteral(" first ") + gives + QLatin1Char('.'));
    }
    run.tellIfStopped(words.title, words.what, rest);
    run.finish();
    return !run.stoppedEarly();
}

} // namespace TrunkTransfer
