#pragma once
#include "core/flowstate.hpp"

namespace kav {

// After every menu return: when a re-initialisation is pending, the state a solve
// starts from (a new run's fields and properties, geometry, initial conditions).
void reinitIfPending(FlowCase& c);

}  // namespace kav
