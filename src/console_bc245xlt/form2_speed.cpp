// Speed enhancement: rather than scan all its banks together, the scanner
// is given one ticked bank at a time and moved on to the next every two
// seconds while the display reads "Scanning".
#include "form2.h"

#include "bankcycle.h"
#include "module1.h"

#include "dialogs/talkgroupcommands.h"

#include <QLabel>
#include <QRadioButton>

using Module1::SendCommand;

namespace {
// The keys a step presses, as the front panel names them.
constexpr KeyLegend kPanelLegends[] = {
    {"KEY00", "SCAN"},
    {"KEY13", "TRNK"},
};
constexpr CycleNames kSpeedEnhancementNames{"the speed enhancement step", "Speed enhancement", kPanelLegends, true};
} // namespace

BankCycle Form2::SpeedEnhancement()
{
    return BankCycle(QStringLiteral("SpeedE"), MSBank, Option5, Option6, Timer2);
}

void Form2::MSBank_Click(int index)
{
    const BankCycle cycle = SpeedEnhancement();
    cycle.StoreBox(index);
    cycle.FollowBoxes();
    SendCommand(QStringLiteral("KEY00"));
}

void Form2::Option5_Click()
{
    // The first bank change comes with the first step.
    Timer2.start();
}

void Form2::Option6_Click()
{
    Timer2.stop();
}

void Form2::Timer2_Timer()
{
    if (!BankCycle::Scanning(Frequency))
        return;
    const std::optional<int> bank = SpeedEnhancement().NextTicked();
    if (!bank)
        return;
    // A broken reply to the bank list ends the step there; once SCAN has
    // gone out, the step's other keys still go out, so that the scanner
    // is never left half way between trunk scanning and not.
    CycleStep step(this, kSpeedEnhancementNames);
    const QString where = QStringLiteral("bank ") + step.banks(QString(QChar('A' + *bank)));
    step.set(QStringLiteral("SB ") + QChar('A' + *bank), where);
    step.set(QStringLiteral("KEY00"), where);
    // In a trunk scan the scanner takes the new bank after TRNK twice.
    if (TalkgroupCommands::TalkgroupScan(mode->text())) {
        step.set(QStringLiteral("KEY13"), where);
        step.set(QStringLiteral("KEY13"), where);
    }
    step.report();
}
