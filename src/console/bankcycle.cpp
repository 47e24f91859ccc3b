/*
 * BankCycle ties a console's bank boxes, its On and Off buttons and its step timer to the settings
 * and to the shared Module1::MultiscanIndex, which Advance and NextTicked move on in turn.
 * CycleStep wraps a StopRule for one timed step. While the work runs, set sends through the rule.
 * Once a reply breaks, set keeps sending what follows the first key directly, recording each
 * command, its name and the first broken reply. report turns those records, through name and
 * closingDone, into one status-line note.
 */
#include "bankcycle.h"

#include "consolewindow.h"
#include "module1.h"
#include "settings.h"
#include "storedsettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

BankCycle::BankCycle(const QString& section, std::span<QCheckBox* const> boxes, QRadioButton* on, QRadioButton* off,
                     QTimer& timer)
    : section_(section), boxes_(boxes), on_(on), off_(off), timer_(timer)
{
}

bool BankCycle::Ticked(int index) const
{
    // An index outside the boxes reads as not ticked rather than indexing past the span.
    return index >= 0 && index < count() && boxes_[size_t(index)]->isChecked();
}

bool BankCycle::AnyTicked() const
{
    for (QCheckBox* b : boxes_)
        if (b->isChecked())
            return true;
    return false;
}

void BankCycle::LoadBoxes() const
{
    for (int i = 0; i < count(); ++i) {
        // A box with no stored value keeps the state it has.
        if (const std::optional<bool> ticked = StoredSettings::BankBox(section_, i))
            boxes_[size_t(i)]->setChecked(*ticked);
    }
}

void BankCycle::StoreBox(int index) const
{
    SaveSetting(section_, QString::number(index), Ticked(index) ? QStringLiteral("1") : QStringLiteral("0"));
}

void BankCycle::FollowBoxes() const
{
    // With a box ticked, only "On" is enabled; the current choice of On or Off is left as it is.
    if (AnyTicked()) {
        on_->setEnabled(true);
        return;
    }
    // Selecting "Off" clears "On" and runs the Off procedure.
    off_->setChecked(true);
    on_->setEnabled(false);
    timer_.stop();
}

int BankCycle::Advance() const
{
    int& i = Module1::MultiscanIndex;
    // Wraps to 0 after the last box and also from -1 or any index past the end. With 3 boxes: 2
    // gives 0, and 7 (left from a console with more boxes) gives 0.
    i = (i < 0 || i >= count() - 1) ? 0 : i + 1;
    return i;
}

std::optional<int> BankCycle::NextTicked() const
{
    // Advance runs at most count() times, so each position is tried once. With no box ticked,
    // MultiscanIndex has still moved count() times.
    for (int tried = 0; tried < count(); ++tried)
        if (Ticked(Advance()))
            return Module1::MultiscanIndex;
    return std::nullopt;
}

bool BankCycle::Scanning(const QLabel* frequency)
{
    // Only this exact text counts; any other display text means the scanner stopped on something.
    return frequency->text() == QLatin1String("Scanning");
}

namespace {

bool isKey(const QString& command)
{
    return command.startsWith(QLatin1String("KEY"));
}

} // namespace

CycleStep::CycleStep(ConsoleWindow* console, const CycleNames& names) : rule_(console), names_(names)
{
    // A step cut off by a timeout says where, behind the timeout's message;
    // one that finds the port closed already has nothing to add.
    if (rule_.linkUp())
        rule_.tellAfterTimeout();
    // However a step stops, cycling goes on with the next one.
    rule_.goesOnAfterStop();
}

QString CycleStep::ask(const QString& command, const QString& where)
{
    return rule_.send(command, where);
}

void CycleStep::set(const QString& command, const QString& where)
{
    // A key's name gets " at " and the place appended, for example "SCAN at bank B". A bank list's
    // name is already its place.
    const bool key = isKey(command);
    const QString named = name(command, where);
    const QString at = !key || where.isEmpty() ? named : named + QStringLiteral(" at ") + where;
    // keysBegun_ is set even when this key's own reply stopped the work, so the rest of the keys
    // still go out as closing.
    if (!rule_.stopped()) {
        rule_.send(command, at);
        keysBegun_ = keysBegun_ || key;
        return;
    }
    // With no key gone out yet, the step simply ends (see ended()). With the link down, nothing
    // can go out.
    if (!keysBegun_ || !rule_.linkUp())
        return;
    // Sent past the rule, so a broken reply here does not stop the closing.
    const QString reply = Module1::SendCommand(command);
    // A command lost to a timeout is not added to closing_. Later calls return early because the
    // link is down.
    if (!rule_.linkUp()) {
        rule_.closingTimedOut(at);
        closingLost_ = named;
        return;
    }
    // The index is the place this command is about to take in closing_; only the first broken
    // reply is marked.
    if (closingBroke_ < 0 && StopRule::BrokenReply(reply))
        closingBroke_ = closing_.size();
    closing_ << command;
    closingNames_ << named;
}

QString CycleStep::banks(const QString& letters) const
{
    QStringList named;
    // With numbered banks, 'C' gives 3, so "ACF" reads "1, 3 and 6".
    for (const QChar letter : letters)
        named << (names_.numberedBanks ? QString::number(letter.unicode() - u'A' + 1) : QString(letter));
    return StopRule::Listed(named);
}

QString CycleStep::name(const QString& command, const QString& where) const
{
    if (!isKey(command))
        return where;
    for (const KeyLegend& k : names_.keys) {
        const QString code = QLatin1String(k.command);
        if (command == code)
            return QLatin1String(k.name);
        // A legend whose command ends in a blank matches any command starting with it; the rest
        // fills %1.
        if (code.endsWith(QLatin1Char(' ')) && command.startsWith(code))
            return QString(QLatin1String(k.name)).arg(command.mid(code.size()));
    }
    return QStringLiteral("a key");
}

QString CycleStep::closingDone() const
{
    // Behind what went out from `from` to `to`, when the first broken reply
    // of the closing is among it.
    const auto brokeIn = [this](qsizetype from, qsizetype to) {
        return closingBroke_ >= from && closingBroke_ < to ? QStringLiteral(" (reply unreadable too)") : QString();
    };
    QStringList clauses;
    QStringList keys;   // the keys pressed one after the other
    const auto keysDone = [&clauses, &keys] {
        if (!keys.isEmpty())
            clauses << QStringLiteral("pressed ") + StopRule::Listed(keys);
        keys.clear();
    };
    // Equal keys in a row collapse into one entry, and a bank list ends the run of keys. For
    // example, key X, key X, list L, key Y gives "pressed X twice, then set L, then pressed Y".
    for (qsizetype i = 0; i < closing_.size();) {
        const QString& command = closing_[i];
        if (!isKey(command)) {
            keysDone();
            clauses << QStringLiteral("set ") + closingNames_[i] + brokeIn(i, i + 1);
            ++i;
            continue;
        }
        qsizetype times = 1;
        // The broken-reply mark is checked over the whole run, so it follows the run's count.
        while (i + times < closing_.size() && closing_[i + times] == command)
            ++times;
        keys << closingNames_[i]
                + (times == 1 ? QString() : times == 2 ? QStringLiteral(" twice") : QStringLiteral(" %1 times").arg(times))
                + brokeIn(i, i + times);
        i += times;
    }
    keysDone();
    return clauses.join(QStringLiteral(", then "));
}

void CycleStep::report()
{
    // Cause first and few words: the status line has one line for it all.
    QString rest;
    // The order matters: a lost reply outranks the closing list, and an empty closing means every
    // key had gone out before the work broke.
    if (!keysBegun_ || !rule_.broke()) {
        rest = QStringLiteral("It stopped there.");
    } else if (!closingLost_.isEmpty()) {
        // The work stopped, but the keys went on: the step did not stop there.
        rest = QStringLiteral("Then no reply for ") + closingLost_ + QLatin1Char('.');
    } else if (closing_.isEmpty()) {
        rest = QStringLiteral("It had pressed all its keys.");
    } else {
        rest = QStringLiteral("It still ") + closingDone() + QLatin1Char('.');
    }
    // With the link down, the note ends with how to reconnect instead of saying that cycling goes
    // on.
    if (rule_.linkUp()) {
        rest += QLatin1Char(' ') + QLatin1String(names_.cycling) + QStringLiteral(" goes on.");
    } else {
        // After a timeout the steps wait for Connect.
        rest += QStringLiteral(" Check the cable, then press Connect on the Options tab to go on.");
    }
    rule_.tellOnStatusLine(QLatin1String(names_.step), rest);
}
