#include "app/reinit.hpp"

#include "app/cavitycase.hpp"
#include "core/startstate.hpp"
#include "core/flowstate.hpp"

namespace kav {

void reinitIfPending(FlowCase& c) {
  if (!c.REINIT) return;
  STARTSTATE(c, cavityCase());
  c.REINIT = false;
}

}  // namespace kav
