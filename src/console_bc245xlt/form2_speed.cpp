// Speed enhancement: rather than scan all its banks together, the scanner
// is given one ticked bank at a time and moved on to the next every two
// seconds while the display reads "Scanning".
#include "form2.h"

#include "bankcycle.h"
#include "module1.h"
#include "stoprule.h"

#include <QLabel>
#include <QRadioButton>

using Module1::SendCommand;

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
    // A broken reply ends the step there: nothing more of it is sent.
    StopRule rule(this);
    const QString where = QStringLiteral("bank %1").arg(*bank + 1);
    rule.send(QStringLiteral("SB ") + QChar('A' + *bank), where);
    rule.send(QStringLiteral("KEY00"), where);
    // In a trunk scan the scanner takes the new bank after TRNK twice.
    if (mode->text() == QLatin1String("MD11") || mode->text() == QLatin1String("MD17")) {
        rule.send(QStringLiteral("KEY13"), where);
        rule.send(QStringLiteral("KEY13"), where);
    }
    rule.tellOnStatusLine(QStringLiteral("the speed enhancement step"),
                          QStringLiteral("Speed enhancement goes on with the next step."));
}
