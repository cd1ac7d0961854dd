#pragma once

namespace kav {

// After every menu return: geometry, initial conditions and properties are
// recomputed when a re-initialisation is pending.
void reinitIfPending();

}  // namespace kav
