/*
 * Rebuilds the global FLOWCASE; a new capacity must be set first, since its arrays are sized when
 * made.
 */
#include "core/flowstate.hpp"

namespace kav {

void resetFlowState() { FLOWCASE = FlowCase{}; }

void setGridCapacity(int N) {
  NMAX = N;
  resetFlowState();
}

}  // namespace kav
