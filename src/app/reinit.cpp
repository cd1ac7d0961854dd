#include "app/reinit.hpp"

#include "core/flowstate.hpp"
#include "core/geom.hpp"
#include "problem/conditions.hpp"

namespace kav {

void reinitIfPending() {
  if (!REINIT) return;
  GEOM();
  INIT();
  PROPS();
  REINIT = false;
}

}  // namespace kav
