// The BC895XLT's trunked talkgroup slots: "IC " with a list letter and a slot
// digit reads the slot of the bank the trunk mode works on and chooses it for
// keying; the keys "KEY02 d" (digits), "KEY03" ("-") and "KEY04" (Enter)
// that follow store a new ID in it.
#pragma once

#include "state.h"

#include <optional>
#include <string>

namespace sim {

// The reply when the command is one of these; none for any other command
// (which also ends a keying in progress).
std::optional<std::string> bc895TalkgroupReply(ScannerState& state, const std::string& command);

} // namespace sim
