// The PC keyboard as this console's keys: the shared map with this
// console's table (bank letters, the tone display in MD13, the held L/O key
// opening the search skip memory in the search and talkgroup modes), and the
// controls whose typed keys go on to it. The grids, the limit boxes, the
// option boxes, the baud box and "Save Search As.." keep their keys.
#include "form4.h"

#include "combobox.h"
#include "keyboardmap.h"
#include "modecodes.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
const KeyboardMap::Rules& bc895Keys()
{
    static const KeyboardMap::Rules rules = [] {
        KeyboardMap::Rules r;
        r.opensSkipMemory = &Bc895Mode::OpensSkipMemory;
        r.dashSeparator = &Bc895Mode::KeysTalkgroupId;
        r.toneEntryMode = QStringLiteral("MD13");
        r.bankLetters = true;
        return r;
    }();
    return rules;
}
} // namespace

void Form4::SSTab1_KeyPress(int& keyAscii)
{
    KeyboardMap::Console c;
    c.mode = mode;
    c.frequency = Frequency;
    c.tone = CTCSS;
    c.showSkipMemory = [this] { ShowLockouts(); };
    KeyboardMap::KeyPress(c, bc895Keys(), keyAscii);
}

void Form4::connectKeyboard()
{
    KeyboardMap::ForwardTabs(this, SSTab1);
    // List3 forwards through the saved searches.
    KeyboardMap::Forward(this, {Combo1, Combo2, Combo3, Command1, Command2, Command3, List1, List2, Option1, Option2,
                                Option3, Option4, Option5, Option6});
    for (QCheckBox* box : MSBank)
        KeyboardMap::Forward(this, {box});
}
