/*
 * Clears the active model's channels on "AC"; on the BC245 only, "MA" and three digits selects
 * that channel and sets mode "MD01". Anything else yields nullopt.
 */
#include "reset_select.h"

#include <algorithm>
#include <cstdlib>

namespace sim {

std::optional<std::string> resetSelectReply(ScannerState& state, const std::string& command)
{
    if (command == "AC") {
        if (state.model == Model::BC895)
            state.bc895.channels.fill(Bc895Channel{});
        else
            state.bc245.channels.fill(Bc245Channel{});
        return "OK";
    }
    if (state.model == Model::BC245 && command.size() == 5 && command.compare(0, 2, "MA") == 0
        && std::all_of(command.begin() + 2, command.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const int n = std::atoi(command.c_str() + 2);
        // Out of range, as "MA000" or "MA301", replies "NG" and changes nothing.
        if (n < 1 || n > 300)
            return "NG";
        state.bc245.channel = n;
        state.mode = "MD01";
        return "OK";
    }
    return std::nullopt;
}

} // namespace sim
