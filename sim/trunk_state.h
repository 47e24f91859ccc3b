// What the simulated scanners hold for their trunking modes: the talkgroups
// they hear, the ID reports, the control channel and the talkgroup on
// display in a talkgroup scan.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct TrunkState {
    // The talkgroups heard, reported in turn and over again; "" is a report
    // of no talkgroup. IDs in the form the scanner shows: "001234" or "09-102".
    std::vector<std::string> talkgroups = {"001234", "000100", "09-102", ""};
    size_t reported = 0;        // reports made so far
    int holdMs = 0;             // > 0: each talkgroup is heard this long (standalone); 0: one report each
    bool idReports = false;     // between "IDN" and "IDF"

    long controlFrequency = 8515125;   // the frequency the scanner stands on, 100 Hz units

    // From the Nth "MD" query on the scanner is in `leaveTo` (0: it stays).
    int leaveAfterMd = 0;
    std::string leaveTo = "MD00";

    // The talkgroup slot on display in a talkgroup scan ("IC"): its list,
    // its slot 1 to 10 (0: none on display) and its ID.
    char slotList = 'A';
    int slot = 1;
    std::string slotId = "001234";
    std::string lists = "A";               // BC895XLT: the ID lists scanned ("IS")

};

struct ScannerState;

// The trunking commands of each model, ahead of the model's own handling;
// nullopt: not a trunking command in this state.
std::optional<std::string> bc895TrunkReply(ScannerState& state, const std::string& command);
std::optional<std::string> bc245TrunkReply(ScannerState& state, const std::string& command);

} // namespace sim
