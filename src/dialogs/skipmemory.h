// The entries of the search skip memory and of the talkgroup ID lockout
// list as the scanner reports them: one slot's reply, or the BC895XLT's
// whole list dump taken apart line by line. No widgets, so that the readers
// can be fuzzed on their own.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace SkipMemory {

// A frequency reply: its digits from the third character on, in 100 Hz
// (eight at most, the scanner's field), as MHz. Anything else is no entry.
std::optional<double> FrequencyOf(const QString& line);
// An ID reply: the text from its third character on, printable, not blank.
// It goes back to the scanner in a command, so it may hold nothing else.
std::optional<QString> IdOf(const QString& line);
// A frequency as the list shows it and "Done" reads it back: "0.0000".
QString FrequencyEntry(double mhz);
// The command "Done" sends to keep a listed frequency in the skip memory:
// "SS" and the frequency in 100 Hz as eight digits; none for an entry that
// is no number.
std::optional<QString> KeepCommand(const QString& entry);

// A BC895XLT list dump: its lines up to the line "END", each one an entry.
// The reading stops at the first line that is no entry.
struct Dump {
    QStringList entries;   // in the order of the lines, up to the first that is no entry
    // The dump ended in "END" and every line was an entry. A dump cut
    // short, the empty reply, or a line that is no entry is not the whole
    // memory.
    bool complete = true;
};
// `ids`: the lines are talkgroup IDs (IdOf), otherwise frequencies
// (FrequencyOf, shown as FrequencyEntry).
Dump SplitDump(const QString& reply, bool ids);

} // namespace SkipMemory
