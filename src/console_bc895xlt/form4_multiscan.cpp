// Multiscan: the console takes the scanner in turns through the ticked
// conventional banks (scanned together, as one position) and each ticked
// trunked bank, moving on while the display reads "Scanning".
#include "form4.h"

#include "bankcycle.h"
#include "module1.h"
#include "prompt.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QRadioButton>
#include <QPointer>

using Module1::SendCommand;

namespace {
constexpr int kConventionalPositions = 10;   // 0-9 conventional banks A-J, 10-19 trunked banks A-J
constexpr int kConventionalDwellMs = 1000;
constexpr int kTrunkedDwellMs = 1750;
// The error text shows, then the display goes blank, twice.
constexpr int kErrorFlashMs = 500;

QString bankLetter(int position)
{
    return QString(QChar('A' + position % kConventionalPositions));
}

// The keys a step presses, as the keypad names them.
constexpr KeyLegend kKeypadLegends[] = {
    {"KEY00", "SCAN"},
    {"KEY13", "TRUNK"},
    {"KEY21 ", "bank key %1"},
};
constexpr CycleNames kMultiscanNames{"the multiscan step", "Multiscan", kKeypadLegends, false};
} // namespace

std::function<void(const QString&)> Form4::ErrorDisplayShown;

BankCycle Form4::Multiscan()
{
    return BankCycle(QStringLiteral("Multiscan"), MSBank, Option5, Option6, Timer1);
}

void Form4::connectMultiscan()
{
    for (int i = 0; i < int(MSBank.size()); ++i)
        connect(MSBank[size_t(i)], &QCheckBox::toggled, this, [this, i] { MSBank_Click(i); });
    connect(Option5, &QRadioButton::toggled, this, [this](bool on) { if (on) Option5_Click(); });
    connect(Option6, &QRadioButton::toggled, this, [this](bool on) { if (on) Option6_Click(); });
    connect(&Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
}

void Form4::MSBank_Click(int index)
{
    BankCycle cycle = Multiscan();
    cycle.StoreBox(index);
    // Leave the bank just taken out at once rather than at the next step.
    if (!cycle.Ticked(index) && Timer1.isActive()) {
        Frequency->setText(QStringLiteral("Scanning"));
        Alpha->setText(QString());
        QPointer<Form4> self(this);
        Timer1_Timer();
        if (!self)
            return;
    }
    cycle.FollowBoxes();
}

void Form4::Option5_Click()
{
    Timer1.start();
    SendCommand(QStringLiteral("KEY00"));
}

void Form4::Option6_Click()
{
    Timer1.stop();
}

void Form4::Timer1_Timer()
{
    // The error display yields for seconds; a step never starts inside another.
    if (multiscanStepRunning_ || isUnloaded() || !BankCycle::Scanning(Frequency))
        return;
    QPointer<Form4> self(this);
    multiscanStepRunning_ = true;
    CycleStep step(this, kMultiscanNames);
    MultiscanStep(step);
    if (!self)
        return;
    multiscanStepRunning_ = false;
    step.report();
}

bool Form4::MultiscanStep(CycleStep& step)
{
    // After a broken reply the step asks nothing more; once it has pressed
    // a key it still walks on to its last one, so that the scanner scans.
    const BankCycle cycle = Multiscan();
    for (int tried = 0; tried < cycle.count(); ++tried) {
        const int p = cycle.Advance();
        const QString mode = step.ask(QStringLiteral("MD"), QStringLiteral("the mode"));
        if (step.ended())
            break;
        if (mode == QLatin1String("MD09"))
            step.set(QStringLiteral("KEY13"), QString());   // leave the trunk scan first

        if (p < kConventionalPositions) {
            QString letters;
            for (int k = 0; k < kConventionalPositions; ++k)
                if (cycle.Ticked(k))
                    letters += bankLetter(k);
            if (letters.isEmpty())
                continue;
            // Named as a group, however many: the note stays short.
            const QString where = QStringLiteral("the conventional banks");
            step.set(QStringLiteral("SB ") + letters, where);
            step.set(QStringLiteral("KEY00"), where);
            Timer1.setInterval(kConventionalDwellMs);
            // The conventional banks were served as one; the trunked banks come next.
            Module1::MultiscanIndex = kConventionalPositions - 1;
            return true;
        }
        if (!cycle.Ticked(p))
            continue;
        const QString where = QStringLiteral("trunked bank ") + bankLetter(p);
        step.set(QStringLiteral("KEY13"), where);
        step.set(QStringLiteral("KEY21 ") + bankLetter(p), where);
        step.set(QStringLiteral("KEY00"), where);
        if (step.ask(QStringLiteral("IS"), QStringLiteral("the ID scan lists of ") + where) == QLatin1String("NG")
            && !TrunkedBankError())
            return false;
        Timer1.setInterval(kTrunkedDwellMs);
        return true;
    }
    return true;
}

bool Form4::TrunkedBankError()
{
    // The scanner cannot scan the trunked bank: say so on the display and stop.
    Prompt::Beep();
    Module1::KeyEntry = true;   // keeps the polling tick off the display meanwhile
    QPointer<Form4> self(this);
    const auto showFor = [&self](const QString& text) {
        self->Frequency->setText(text);
        if (ErrorDisplayShown) {
            ErrorDisplayShown(text);
            if (!self)
                return false;
        }
        // Window events run while the text shows; the clock is the timer's
        // monotonic one, so a change of the time of day cannot stretch it.
        QEventLoop wait;
        QTimer::singleShot(kErrorFlashMs, &wait, &QEventLoop::quit);
        wait.exec();
        return self && !self->isUnloaded() && !Module1::ProgramEnding();
    };
    bool alive = true;
    for (int flash = 0; flash < 2 && alive; ++flash)
        alive = showFor(QStringLiteral("Error")) && showFor(QString());
    Module1::KeyEntry = false;
    if (!alive)
        return !self.isNull();   // the console is closing: leave it as it is

    Option6->setChecked(true);   // clears "On" and stops the timer
    SendCommand(QStringLiteral("KEY13"));
    SendCommand(QStringLiteral("KEY00"));
    return true;
}
