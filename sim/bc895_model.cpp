// Command handling of the BC895XLT.
#include "state.h"

namespace sim {

std::string bc895Reply(ScannerState& state, const std::string& command)
{
    // This model has no identity command; the program tells the models apart by this "ERR".
    if (command == "SI")
        return "ERR";
    if (command == "MD")
        return state.mode;
    return "OK";
}

} // namespace sim
