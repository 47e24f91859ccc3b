#include "keyboardmap.h"

#include "consolewindow.h"
#include "eventhooks.h"
#include "module1.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

namespace KeyboardMap {

namespace {

// The keys both maps send alike; each ends a number being keyed.
struct PlainKey {
    char key;
    const char* command;
};
constexpr PlainKey kPlainKeys[] = {
    {'P', "KEY05H"}, {'T', "KEY13H"}, {'s', "KEY00"}, {'m', "KEY01"}, {'\r', "KEY04"},
    {'p', "KEY05"},  {'l', "KEY06"},  {'h', "KEY07"}, {'i', "KEY08"}, {'r', "KEY09"},
    {'w', "KEY10"},  {'d', "KEY12"},  {'t', "KEY13"}, {'c', "KEY20"}};

void send(const Console& c, const QString& command)
{
    Module1::SendCommand(command);
    if (c.sent)
        c.sent(command);
}

void append(QLabel* label, const QString& text)
{
    if (label)
        label->setText(label->text() + text);
}

void digitKey(const Console& c, const Rules& rules, const QString& mode, int digit)
{
    if (rules.digitToggles && rules.digitToggles(mode) && c.toggle) {
        c.toggle(digit);
        Module1::KeyEntry = false;
        return;
    }
    const QString d = QString::number(digit);
    send(c, QStringLiteral("KEY02 ") + d);
    QLabel* target = !rules.toneEntryMode.isEmpty() && mode == rules.toneEntryMode ? c.tone.data()
                                                                                   : c.frequency.data();
    if (!Module1::KeyEntry) {
        if (target)
            target->setText(d);
        Module1::KeyEntry = true;
    } else {
        append(target, d);
    }
    if (rules.digitSelectsTrunkBank)
        Module1::TrunkBankSelected = true;
}

// Unlike the panel keys, every "." shows: the keyboard neither looks for a
// separator already typed nor at the scanner's reply.
void pointKey(const Console& c, const Rules& rules, const QString& mode)
{
    send(c, QStringLiteral("KEY03"));
    if (!Module1::KeyEntry)
        return;
    if (!rules.toneEntryMode.isEmpty() && mode == rules.toneEntryMode)
        append(c.tone, QStringLiteral("."));
    else
        append(c.frequency, rules.dashSeparator && rules.dashSeparator(mode) ? QStringLiteral("-")
                                                                              : QStringLiteral("."));
}

} // namespace

void KeyPress(const Console& c, const Rules& rules, int keyAscii)
{
    if (keyAscii <= 0 || keyAscii > 127)
        return;
    const char key = static_cast<char>(keyAscii);
    for (const PlainKey& k : kPlainKeys) {
        if (k.key == key) {
            send(c, QString::fromLatin1(k.command));
            Module1::KeyEntry = false;
            return;
        }
    }
    const QString mode = c.mode ? c.mode->text() : QString();
    if (key == 'L') {
        if (rules.opensSkipMemory && rules.opensSkipMemory(mode)) {
            if (c.showSkipMemory)
                c.showSkipMemory();
        } else {
            send(c, QStringLiteral("KEY06H"));
        }
        Module1::KeyEntry = false;
    } else if (key >= '0' && key <= '9') {
        digitKey(c, rules, mode, key - '0');
    } else if (key == '.') {
        pointKey(c, rules, mode);
    } else if (key >= 'A' && key <= 'J' && rules.bankLetters) {
        send(c, QStringLiteral("KEY21 ") + QLatin1Char(key));
    }
}

void Forward(ConsoleWindow* console, std::initializer_list<QWidget*> controls)
{
    QPointer<ConsoleWindow> target(console);
    for (QWidget* w : controls) {
        EventHooks::OnKeyPress(w, [target](int& keyAscii) {
            int copy = keyAscii;
            if (target)
                target->SSTab1_KeyPress(copy);
        });
    }
}

void ForwardTabs(ConsoleWindow* console, QTabWidget* tabs)
{
    // The tab row stands for the whole tab control: it is where the control
    // keeps the focus. A key a page's control leaves unhandled passes the
    // tab control on its way up, but never the tab row, so only keys typed
    // on the tab control itself are mapped here.
    QTabBar* row = tabs->tabBar();
    row->setFocusPolicy(Qt::StrongFocus);
    Forward(console, {row});
}

} // namespace KeyboardMap
