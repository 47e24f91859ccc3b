// The conventional channel memory as the transfers speak it to the scanner:
// "PMnnn" and its reply, "PMnnn dddddddd", "MAnnn", the flag set forms, the
// tone command and the bank keys of a trunked channel. No widgets, so the
// reply reader can be fuzzed on its own.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ChannelCommands {

// Bank 0..9 of channel 1..300.
inline int BankOfChannel(int channel) { return (channel - 1) / 30; }

// "PM001" ... "PM300": read a channel.
QString ReadCommand(int channel);

// A channel as its "PM" reply gives it, in the channel grid's texts.
struct Record {
    QString frequency;             // "##0.0000"
    bool trunk = false;
    bool delay = false;
    bool lockout = false;
    bool line = false;             // the flag of the grid's "Line" column
    std::optional<QString> tone;   // the tone text; nullopt: a code outside the table, leave the cell
};

// The record in a reply to ReadCommand(channel), or nullopt when the reply is
// none: too short for the fields, a frequency that is not seven digits at
// positions 8 to 14, or another channel's number at positions 2 to 4 (an
// empty reply, "ERR" and "NG" included).
std::optional<Record> ParseReply(const QString& reply, int channel, const std::array<QString, 40>& tones);

// A frequency text in MHz as the scanner's eight digits of 100 Hz, or nullopt
// when the text is no number or the frequency does not fit eight digits.
std::optional<QString> FrequencyField(const QString& mhz);

// "PM001 01465200": store a frequency.
QString WriteCommand(int channel, const QString& field);
// "MA001": select a channel for the settings that follow.
QString SelectCommand(int channel);
// "DLN"/"DLF", "LON"/"LOF", "ARN"/"ARF".
QString FlagCommand(const QString& letters, bool on);

// The tone commands of a tone text: "CS" and the code of each table entry
// equal to it; an empty text sends "CS00", no tone, so that a tone removed in
// the grid is removed in the scanner too.
QStringList ToneCommands(const QString& tone, const std::array<QString, 40>& tones);

// The keys that put the scanner into trunk programming on bank 0..9: the
// BC245XLT keys the bank by its number 1..10, the BC895XLT by its letter.
QStringList BankKeys(bool bc245, int bank);

} // namespace ChannelCommands
