// The PC keyboard as this console's keys: the shared map with this
// console's table (digits toggle banks or scan lists while scanning, a keyed
// digit marks the trunk bank, no bank letters, no tone display), and the
// controls whose typed keys go on to it. The selectors, the lists, the grids
// and the limit boxes keep their keys.
#include "form2.h"

#include "keyboardmap.h"
#include "modecodes.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
const KeyboardMap::Rules& bc245Keys()
{
    static const KeyboardMap::Rules rules = [] {
        KeyboardMap::Rules r;
        r.opensSkipMemory = &Bc245Mode::OpensSkipMemory;
        r.dashSeparator = &Bc245Mode::KeyboardSeparatorIsDash;
        r.digitToggles = &Bc245Mode::IsScanning;
        r.digitSelectsTrunkBank = true;
        return r;
    }();
    return rules;
}
} // namespace

void Form2::SSTab1_KeyPress(int& keyAscii)
{
    KeyboardMap::Console c;
    c.mode = mode;
    c.frequency = Frequency;
    c.showSkipMemory = [this] { ShowSearchSkipMemory(); };
    c.toggle = [this](int digit) { ToggleBankOrList(digit); };
    c.sent = [this](const QString& command) { KeyWentOut(command); };
    KeyboardMap::KeyPress(c, bc245Keys(), keyAscii);
}

void Form2::connectKeyboard()
{
    KeyboardMap::ForwardTabs(this, SSTab1);
    // Command4 forwards through the saved searches. Command1 passes on the
    // character of a key pressed on it, as Command2 does.
    KeyboardMap::Forward(this, {Check1, Check2, Check3, Check4, Check5, Check6, Check7, chkKeyBeep, chkRecord, chkSkip,
                                Command1, Command2, Command3, Option1, Option2, Option3, Option4, Option5, Option6,
                                Option7, Option8});
    for (QCheckBox* box : MSBank)
        KeyboardMap::Forward(this, {box});
}
