// The values the program reads back from its settings store, each with its
// default and the range its reader accepts. Anyone can edit the store, so a
// text that is no value of the setting gives none, and the caller keeps what
// it had (the design state of the control). No widgets, so that the readers
// can be fuzzed on the store's own file.
#pragma once

#include <QString>
#include <optional>

namespace StoredSettings {

// "Options"/"COM" (default "1"): the port number; none for a text that is
// no whole number. The callers select an option only for 1 to 4; the port
// refuses a number it has no device for.
std::optional<int> ComPort();
// "Ports"/"COMn": the device that stands for COM n; empty when none is set.
QString PortDevice(int n);

// The check boxes: "0" clear, "1" (or "2", greyed) ticked; none for any
// other text.
// "Options"/"Keybeep" (default "1").
std::optional<bool> KeyBeep();
// "Multiscan" or "SpeedE", key "0", "1" ... (default "0"): the bank box `index`.
std::optional<bool> BankBox(const QString& section, int index);

// "BC895"/"Baudrate" or "BC245"/"Baudrate" (default "9600"): the rate as
// stored; the port is opened at it whatever it holds.
QString BaudRate(const QString& section);
// The BC895XLT baud box's entry for a rate: the rate read as a number,
// 4800 the first entry, 9600 the second; none for any other rate.
std::optional<int> Bc895BaudEntry(const QString& rate);
// The BC245XLT baud box's entry for a rate: the entry whose text equals it,
// "2400", "4800", "9600", "19200"; none for any other text.
std::optional<int> Bc245BaudEntry(const QString& rate);

// "BC895"/"LastFreqFile" or "BC245"/"LastFreqFile" (default ""): the last
// frequency file's path.
QString LastFrequencyFile(const QString& section);

// "Colors"/"Backcolor" (default 8454143): the BC895XLT display colour as a
// number 0 to 0xFFFFFF (a fraction rounded); none for any other text,
// however large.
std::optional<long> BackColor();

// "BC245"/"TrunkedView" (default "True"): true for "Active Banks", false for
// "Scanlists": "True"/"False" in any case, or a number (anything but 0 is
// true); none for any other text.
std::optional<bool> ActiveBanksView();

} // namespace StoredSettings
