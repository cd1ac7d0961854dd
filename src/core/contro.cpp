#include "core/contro.hpp"

#include "common/units.hpp"
#include "core/flowstate.hpp"
#include "ui/screen.hpp"

namespace kav {

// Placeholder until the iteration driver lands: it clears the progress window and says so.
void CONTRO() {
  WCLEAR(WCALC);
  writeUnit(WCALC, " The solver is not built yet.");
}

}  // namespace kav
