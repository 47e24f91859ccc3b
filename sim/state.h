// The simulated scanner's state, shared by the per-model command handlers.
#pragma once

#include "bc245_state.h"
#include "bc895_state.h"
#include "channel_memory.h"
#include "trunk_state.h"
#include "talkgroup_memory.h"
#include "skipmemory.h"

#include <optional>
#include <string>

namespace sim {

enum class Model { BC895, BC245 };

struct ScannerState {
    Model model = Model::BC245;
    std::string identity = "SI BC245XLT,0123456789,105";  // the BC245XLT's reply to "SI"
    std::string mode = "MD00";                            // the reply to "MD"
    Bc895State bc895;                                     // what only the BC895XLT holds
    Bc245State bc245;                                     // what only the BC245XLT holds
    ChannelMemoryState memory;                            // trunk keying, system types
    TrunkState trunk;                                     // the trunking modes of either model
    TalkgroupMemoryState talkgroups;                      // the BC245XLT's talkgroup slots and fleet maps
    SkipMemory skip;                                      // search skip memory and ID lockouts
};

// One received command line (without its carriage return) in, the reply out
// (without its carriage return). The state is passed mutable so that commands
// that change the scanner can be added here.
std::string bc895Reply(ScannerState& state, const std::string& command);
std::string bc245Reply(ScannerState& state, const std::string& command);
// The BC895XLT's trunked bank selection (TRUNK, a bank key, SCAN) and its ID
// scan lists ("IS"); nullopt for any other command.
std::optional<std::string> bc895BankSelectReply(ScannerState& state, const std::string& command);
// The skip memory and lockout commands of either model; nullopt for any other command.
std::optional<std::string> skipMemoryReply(ScannerState& state, const std::string& command);

} // namespace sim
