// The link settings both consoles share: the COM port options, the baud
// rate box with its probe, and "Connect".
#pragma once

#include <QString>
#include <functional>
#include <optional>

class ComboBox;
class ConsoleWindow;
class MSComm;

namespace LinkSettings {

// COM port n chosen: the port reopened on n, the polling timer started and
// "Options"/"COM" stored. Any failure stops there with "COM Selection error".
void SelectComPort(ConsoleWindow& console, int n);

// The baud rate box of a console: its settings section ("BC895", "BC245")
// and the entry that stands for a stored rate (none: no entry).
struct BaudBox {
    ComboBox* box;
    QString section;
    std::function<std::optional<int>(const QString& rate)> entryOf;
};
// A rate chosen in the box: the question, the new rate stored and probed,
// the old one restored when the scanner does not answer at the new one.
// Does nothing while the polling timer is off.
void BaudRateChosen(ConsoleWindow& console, const BaudBox& baud);

// "TEST" written straight to the port; true when any byte comes back within
// the probe's 12,500 polls.
bool BaudProbe(MSComm& port);

// "Connect": the port closed if open, opened again, the polling timer started.
void Connect(ConsoleWindow& console);

// The key beep box changed: stores "Options"/"Keybeep".
void StoreKeyBeep(bool ticked);

} // namespace LinkSettings
