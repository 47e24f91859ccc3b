// The memory commands the consoles' menus and channel grid send: "AC" clears
// every channel; "MA" and three digits shows a channel (the BC895XLT model
// answers that one itself).
#pragma once

#include "state.h"

#include <optional>
#include <string>

namespace sim {

// The reply when `command` is one of these for the state's model; nullopt otherwise.
std::optional<std::string> resetSelectReply(ScannerState& state, const std::string& command);

} // namespace sim
