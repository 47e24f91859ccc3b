/*
 * Clears the active model's channels on "AC", replying "OK"; nullopt otherwise.
 */
#include "reset.h"

namespace sim {

std::optional<std::string> resetReply(ScannerState& state, const std::string& command)
{
    if (command != "AC")
        return std::nullopt;
    // The other model's channels stay as they are.
    if (state.model == Model::BC895)
        state.bc895.channels.fill(Bc895Channel{});
    else
        state.bc245.channels.fill(Bc245Channel{});
    return "OK";
}

} // namespace sim
