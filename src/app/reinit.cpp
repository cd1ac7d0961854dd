#include "app/reinit.hpp"

#include "core/contro.hpp"
#include "core/flowstate.hpp"

namespace kav {

void reinitIfPending() {
  if (!REINIT) return;
  STARTSTATE();
  REINIT = false;
}

}  // namespace kav
