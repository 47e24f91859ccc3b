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
    i = (i < 0 || i >= count() - 1) ? 0 : i + 1;
    return i;
}

std::optional<int> BankCycle::NextTicked() const
{
    for (int tried = 0; tried < count(); ++tried)
        if (Ticked(Advance()))
            return Module1::MultiscanIndex;
    return std::nullopt;
}

bool BankCycle::Scanning(const QLabel* frequency)
{
    return frequency->text() == QLatin1String("Scanning");
}

CycleStep::CycleStep(ConsoleWindow* console) : rule_(console)
{
    // A step cut off by a timeout says where, behind the timeout's message;
    // one that finds the port closed already has nothing to add.
    if (rule_.linkUp())
        rule_.tellAfterTimeout();
}

QString CycleStep::ask(const QString& command, const QString& where)
{
    return rule_.send(command, where);
}

void CycleStep::set(const QString& command, const QString& where)
{
    const bool key = command.startsWith(QLatin1String("KEY"));
    if (!rule_.stopped()) {
        rule_.send(command, where);
        keysBegun_ = keysBegun_ || key;
        return;
    }
    if (!keysBegun_ || !rule_.linkUp())
        return;
    const QString reply = Module1::SendCommand(command);
    if (!rule_.linkUp()) {
        rule_.closingTimedOut(where);
        return;
    }
    closing_ << command;
    if (closingBroke_.isEmpty() && StopRule::BrokenReply(reply))
        closingBroke_ = command;
}

void CycleStep::report(const QString& what, const QString& cycling)
{
    QString rest;
    if (!closing_.isEmpty()) {
        rest = QStringLiteral("The rest of the step still went out: ") + closing_.join(QStringLiteral(", "));
        if (!closingBroke_.isEmpty())
            rest += QStringLiteral(", though the reply to ") + closingBroke_
                + QStringLiteral(" could not be read either");
        rest += QStringLiteral(". ");
    }
    QString goesOn = cycling + QStringLiteral(" goes on with the next step.");
    if (!rule_.linkUp()) {
        // After a timeout the steps wait for Connect.
        QString next = cycling;
        next[0] = next[0].toLower();
        goesOn = rule_.advice(next + QStringLiteral(" goes on with the next step"));
    }
    rule_.tellOnStatusLine(what, rest + goesOn);
}
