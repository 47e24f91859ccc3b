// The scanner's search skip memory (frequencies a search passes over) and
// its talkgroup ID lockout list, as both models hold them.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct SkipMemory {
    // Frequencies in 100 Hz units, in the order they were stored; at most 50.
    std::vector<long> frequencies {1465650, 1545700, 4625500};
    // Locked-out talkgroup IDs as the scanner writes them; at most 100.
    std::vector<std::string> ids {"2416", "4816"};
};

} // namespace sim
