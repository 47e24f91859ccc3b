// "AC", the scanner reset the consoles' menus send: it clears every channel.
#pragma once

#include "state.h"

#include <optional>
#include <string>

namespace sim {

// "OK" (and the channels cleared) for "AC"; nullopt for any other command.
std::optional<std::string> resetReply(ScannerState& state, const std::string& command);

} // namespace sim
