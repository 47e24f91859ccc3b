// The PC keyboard as the scanner's keys, as both consoles map it: a typed
// character (compared exactly, so "s" and "S" are different keys) becomes one
// key command, sent with the exchange's single carriage return and never
// with a beep. What the two maps do differently is in Rules; each console
// keeps its own table in its folder.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>

class ConsoleWindow;
class QTabWidget;
class QWidget;

namespace KeyboardMap {

struct Rules {
    // The held L/O key ("L") opens the search skip memory in these modes
    // instead of being sent.
    bool (*opensSkipMemory)(const QString& mode) = nullptr;
    // "." adds "-" (between the parts of a talkgroup ID) in these modes,
    // "." otherwise.
    bool (*dashSeparator)(const QString& mode) = nullptr;
    // The digits switch a bank or scan list on or off in these modes
    // instead of being keyed; null: never.
    bool (*digitToggles)(const QString& mode) = nullptr;
    // In this mode a number is typed into the tone display; empty: never.
    QString toneEntryMode;
    // "A" to "J" press the bank keys.
    bool bankLetters = false;
    // A keyed digit also marks a bank selected for trunk programming.
    bool digitSelectsTrunkBank = false;
};

// The console's controls and procedures the map uses.
struct Console {
    QPointer<QLabel> mode;        // the mode code as the tick keeps it
    QPointer<QLabel> frequency;   // where a typed number shows
    QPointer<QLabel> tone;        // where a tone is typed (toneEntryMode); may be null
    std::function<void()> showSkipMemory;
    // The bank or scan list toggle of a digit (0 to 9); needed with digitToggles.
    std::function<void(int digit)> toggle;
    // Told each key command the map has sent; may be empty.
    std::function<void(const QString& command)> sent;
};

// One typed character (its character code) on the console.
void KeyPress(const Console& console, const Rules& rules, int keyAscii);

// Keys typed on these controls go on, as a copy, to the console's map;
// each control then takes the key as usual.
void Forward(ConsoleWindow* console, std::initializer_list<QWidget*> controls);
// The same for the tab control itself: its tab row takes the focus when a
// tab is clicked, and keys typed there go to the map.
void ForwardTabs(ConsoleWindow* console, QTabWidget* tabs);

} // namespace KeyboardMap
