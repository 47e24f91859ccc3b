// What the simulated BC245XLT holds beyond the state both models share.
#pragma once

namespace sim {

struct Bc245State {
};

} // namespace sim
