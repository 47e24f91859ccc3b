// The scanner's on/off settings, the link settings, and the option buttons
// and boxes whose procedures the start-up runs.
#include "form2.h"

#include "combobox.h"
#include "linksettings.h"
#include "module1.h"
#include "settings.h"
#include "storedsettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

// --- the scanner's on/off settings ------------------------------------------

namespace {
// One box's command pair: `on` is sent when the box is ticked, `off` when it is cleared.
struct OptionSwitch {
    const char* on;
    const char* off;
};
// Check1 to Check7; the speaker mute is switched off with "MUA".
constexpr OptionSwitch kSwitches[7] = {{"AFN", "AFF"}, {"ALN", "ALF"}, {"ATN", "ATF"}, {"BTN", "BTF"},
                                       {"FIN", "FIF"}, {"MUN", "MUA"}, {"TDN", "TDF"}};
} // namespace

// k runs from 1 to 7 and picks the box of that number, so k = 3 gives Check3.
QCheckBox* Form2::OptionBox(int k) const
{
    const std::array<QCheckBox*, 7> boxes = {Check1, Check2, Check3, Check4, Check5, Check6, Check7};
    return boxes[size_t(k - 1)];
}

// Sends the row of kSwitches with the same number as the box: k = 6 ticked sends "MUN", and
// cleared sends "MUA". The rows must stay in the order of Check1 to Check7.
void Form2::OptionSwitchClick(int k)
{
    const bool ticked = OptionBox(k)->isChecked();
    const OptionSwitch& s = kSwitches[k - 1];
    Module1::SendCommand(QString::fromLatin1(ticked ? s.on : s.off));
    // The indicator follows the box, not the scanner.
    if (k == 3)
        Att->setVisible(ticked);
}

// Each box passes its own number, which picks both the box and its command pair.
void Form2::Check1_Click() { OptionSwitchClick(1); }
void Form2::Check2_Click() { OptionSwitchClick(2); }
void Form2::Check3_Click() { OptionSwitchClick(3); }
void Form2::Check4_Click() { OptionSwitchClick(4); }
void Form2::Check5_Click() { OptionSwitchClick(5); }
void Form2::Check6_Click() { OptionSwitchClick(6); }
void Form2::Check7_Click() { OptionSwitchClick(7); }

// --- link settings -------------------------------------------------------------

void Form2::Option1_Click() { LinkSettings::SelectComPort(*this, 1); }
// Each COM option passes its port number, 1 to 4, to the shared link settings.
void Form2::Option2_Click() { LinkSettings::SelectComPort(*this, 2); }
void Form2::Option3_Click() { LinkSettings::SelectComPort(*this, 3); }
void Form2::Option4_Click() { LinkSettings::SelectComPort(*this, 4); }

// Uses the same "BC245" section and the same baud entry lookup as step 11 of Form_Load.
void Form2::Combo1_Click()
{
    LinkSettings::BaudRateChosen(*this, {Combo1, QStringLiteral("BC245"), &StoredSettings::Bc245BaudEntry});
}

void Form2::Command3_Click()
{
    LinkSettings::Connect(*this);
}

// Only ticking the box sends anything; clearing it sends nothing. KEY09 counts as a mode key in
// KeyWentOut, so what a cut-off run still owes is let lapse.
void Form2::chkSkip_Click()
{
    if (chkSkip->isChecked()) {
        Module1::SendCommand(QStringLiteral("KEY09"));
        KeyWentOut(QStringLiteral("KEY09"));
    }
}

void Form2::chkKeyBeep_Click()
{
    LinkSettings::StoreKeyBeep(chkKeyBeep->isChecked());
}

// --- trunking view ---------------------------------------------------------------

void Form2::Option7_Click()
{
    // Stores the "False" that step 3 of Form_Load reads back to select Option7 again.
    SaveSetting(QStringLiteral("BC245"), QStringLiteral("TrunkedView"), QStringLiteral("False"));
}

// With Option8 ticked, ToggleBankOrList uses "SB" (active banks) rather than "IS".
void Form2::Option8_Click()
{
    SaveSetting(QStringLiteral("BC245"), QStringLiteral("TrunkedView"), QStringLiteral("True"));
}
