#include "app/reinit.hpp"

#include "app/cavitycase.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"

namespace kav {

void reinitIfPending() {
  if (!REINIT) return;
  STARTSTATE(FLOWCASE, cavityCase());
  REINIT = false;
}

}  // namespace kav
