// The front panel's keys. Each key command goes out with an extra carriage
// return (two on the line), as the handheld expects from its panel; the
// digits build the typed number in KeyEntryText, or in the scanning modes
// switch a bank or a talkgroup scan list on or off.
#include "form2.h"

#include "dialogs/frmlockouts.h"
#include "frontpanel.h"
#include "modecodes.h"
#include "module1.h"
#include "owedclosing.h"
#include "prompt.h"
#include "textrules.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using Module1::KeyEntry;
using Module1::KeyEntryText;
using Module1::SendCommand;

namespace {
const QString kErr = QStringLiteral("ERR");

// SCAN, MAN, E, HOLD, LIMIT, SRCH, SVC, TRNK (short and held), a keyed
// digit, and the active banks set.
bool setsBanksOrMode(const QString& command)
{
    static const QStringList keys{"KEY00", "KEY01", "KEY04", "KEY07", "KEY08", "KEY09", "KEY10", "KEY13", "KEY13H"};
    return keys.contains(command) || command.startsWith(QLatin1String("KEY02 "))
        || command.startsWith(QLatin1String("SB "));
}
} // namespace

void Form2::KeyBeep()
{
    if (chkKeyBeep->isChecked())
        Prompt::Beep();
}

QString Form2::PanelCommand(const QString& code)
{
    const QString reply = SendCommand(code + QLatin1Char('\r'));
    KeyWentOut(code);
    return reply;
}

void Form2::KeyWentOut(const QString& command)
{
    if (setsBanksOrMode(command))
        Module1::OwedLapses(*this);
}

void Form2::PlainKey(const QString& code)
{
    KeyBeep();
    PanelCommand(code);
    KeyEntryText.clear();
    KeyEntry = false;
}

void Form2::ShowSearchSkipMemory()
{
    frmLockouts::Open();
}

// --- command keys -------------------------------------------------------------

void Form2::Label1_Click()
{
    KeyBeep();
    PanelCommand(QStringLiteral("KEY14"));
    KeyEntryText.clear();
}

void Form2::Label1_MouseDown(int button)
{
    if (button != PanelKey::Right)
        return;
    PanelCommand(QStringLiteral("KEY14H"));
    KeyEntryText.clear();
}

void Form2::Label2_Click() { PlainKey(QStringLiteral("KEY00")); }
void Form2::Label3_Click() { PlainKey(QStringLiteral("KEY01")); }
void Form2::Label5_Click() { PlainKey(QStringLiteral("KEY10")); }
void Form2::Label21_Click() { PlainKey(QStringLiteral("KEY08")); }
void Form2::Label22_Click() { PlainKey(QStringLiteral("KEY09")); }
void Form2::Label23_Click() { PlainKey(QStringLiteral("KEY07")); }
void Form2::Label24_Click() { PlainKey(QStringLiteral("KEY12")); }
void Form2::Label26_Click() { PlainKey(QStringLiteral("KEY11")); }

void Form2::Label4_MouseDown(int button)
{
    KeyBeep();
    if (button == PanelKey::Right) {
        PanelCommand(QStringLiteral("KEY13H"));
        KeyEntryText.clear();
        Module1::TrunkBankSelected = false;
    } else {
        PanelCommand(QStringLiteral("KEY13"));
        KeyEntryText.clear();
    }
    KeyEntry = false;
}

void Form2::Label6_MouseDown(int button)
{
    KeyBeep();
    PanelCommand(button == PanelKey::Right ? QStringLiteral("KEY05H") : QStringLiteral("KEY05"));
    KeyEntryText.clear();
    KeyEntry = false;
}

void Form2::Label25_MouseDown(int button)
{
    KeyBeep();
    if (button == PanelKey::Left) {
        PanelCommand(QStringLiteral("KEY06"));
        KeyEntryText.clear();
    } else if (Bc245Mode::OpensSkipMemory(mode->text())) {
        ShowSearchSkipMemory();
    } else {
        SendCommand(QStringLiteral("KEY06H"));   // the one key sent with a single carriage return
    }
    KeyEntry = false;
}

void Form2::Label20_Click()
{
    KeyBeep();
    if (Bc245Mode::IsScanning(Module1::Mode))
        return;
    PanelCommand(QStringLiteral("KEY04"));
    KeyEntryText.clear();
    KeyEntry = false;
}

// --- number entry and bank toggles -------------------------------------------------

void Form2::ToggleBankOrList(int digit)
{
    const QString command = Option8->isChecked() ? QStringLiteral("SB") : QStringLiteral("IS");
    const QChar letter = digit == 0 ? QLatin1Char('J') : QChar('A' + digit - 1);
    // The blank and the letters that are on, as the scanner reported them.
    QString on = Mid(SendCommand(command), 3);
    if (on.contains(letter))
        on.remove(letter);
    else
        on.append(letter);
    SendCommand(command + on);
    KeyWentOut(command + on);
}

void Form2::DigitKey(int digit)
{
    KeyBeep();
    if (Bc245Mode::IsScanning(Module1::Mode)) {
        ToggleBankOrList(digit);
        return;
    }
    const QString d = QString::number(digit);
    if (PanelCommand(QStringLiteral("KEY02 ") + d) != kErr)
        KeyEntryText.append(d);
    Frequency->setText(KeyEntryText);
    Module1::TrunkBankSelected = true;
    KeyEntry = true;
}

void Form2::Label8_Click() { DigitKey(1); }
void Form2::Label9_Click() { DigitKey(2); }
void Form2::Label10_Click() { DigitKey(3); }
void Form2::Label12_Click() { DigitKey(4); }
void Form2::Label13_Click() { DigitKey(5); }
void Form2::Label14_Click() { DigitKey(6); }
void Form2::Label15_Click() { DigitKey(7); }
void Form2::Label16_Click() { DigitKey(8); }
void Form2::Label17_Click() { DigitKey(9); }
void Form2::Label19_Click() { DigitKey(0); }

void Form2::Label18_Click()
{
    KeyBeep();
    const QString reply = PanelCommand(QStringLiteral("KEY03"));
    if (KeyEntry) {
        // One separator to a number: a second "." is sent but not shown.
        const bool hasSeparator = KeyEntryText.contains(QLatin1Char('.')) || KeyEntryText.contains(QLatin1Char('-'));
        if (!hasSeparator && reply != kErr)
            KeyEntryText.append(Bc245Mode::PanelSeparator(mode->text()));
        Frequency->setText(KeyEntryText);
    }
    Att->setVisible(SendCommand(QStringLiteral("AT")) == QLatin1String("ATN"));
}
