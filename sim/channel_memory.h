// The channel memory both simulated models share: reading and writing the
// 300 conventional channels ("PM", "MA" with a number, "DL"/"LO"/"AR" set
// forms, "CS"), the key sequence that marks a written channel trunked, and
// the BC245XLT's trunking system type per bank ("TB", "TR"). Also the loader
// of a memory from a small text file, so a test can start from a known scanner.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace sim {

struct ScannerState;

// One bank's trunking system type as "TR" sets it: type 1 to 6, and for
// types 4 and 5 the base frequency (100 Hz units) and the step code.
struct TrunkSystem {
    int type = 1;
    long base = 0;
    int step = 0;
};

// Where the trunk keying stands: "KEY13H" begins it, a bank key picks the
// bank, "KEY04" arms it; an armed "PM" write stores a trunked channel of that
// bank. "KEY13" (or any other key) ends it.
struct ChannelMemoryState {
    bool keying = false;   // after "KEY13H"
    int bank = -1;         // the bank picked, 0..9; -1 none
    bool armed = false;    // after "KEY04" with a bank picked
    std::array<TrunkSystem, 10> systems {};
};

// The reply to a channel memory command, or nullopt when the command is not
// one of them (the model's own handling goes on; the trunk keying may still
// have taken note of a key).
std::optional<std::string> channelMemoryReply(ScannerState& state, const std::string& command);

// The reply to "PMnnn" and to "MA" on a channel: "C001 F01465200 TF DF LF AF RF N00"
// (positions 2-4 channel, 7-14 frequency, 17 trunk, 20 delay, 23 lockout,
// 29 the "AR" flag, 32-33 tone).
std::string channelRecord(const ScannerState& state, int channel);

// The type word of a "TB" reply for a type number 1..6 ("" for others).
std::string trunkTypeWord(int type);

// Loads a channel memory into both models' channels (every channel not
// listed is empty) and the banks' system types. Lines, blank-separated:
//   <channel> <MHz> <flags> <tone>   flags: letters of T D L R, or "-"
//   bank <letter> <type> [<base MHz> <step code>]
// "#" starts a comment. False, with the line in `error`, on a line not read.
bool loadMemory(ScannerState& state, const std::string& text, std::string* error = nullptr);
bool loadMemoryFile(ScannerState& state, const std::string& path, std::string* error = nullptr);

} // namespace sim
