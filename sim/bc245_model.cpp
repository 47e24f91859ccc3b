// Command handling of the BC245XLT.
#include "state.h"

namespace sim {

std::string bc245Reply(ScannerState& state, const std::string& command)
{
    if (command == "SI")
        return state.identity;
    if (command == "MD")
        return state.mode;
    return "OK";
}

} // namespace sim
