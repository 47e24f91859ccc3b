// What the simulated BC895XLT holds beyond the state both models share.
#pragma once

namespace sim {

struct Bc895State {
};

} // namespace sim
