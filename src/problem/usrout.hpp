#pragma once

#include "common/runio.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// The cavity's part of the report: 1 the title block of a new run, 4 the centre-line
// velocity profiles at the end of a solve; 2 and 3 are hooks with no output. The lines
// go to the run's unit LUREP.
void USROUT(FlowCase& c, RunIO& io, int stage);

}  // namespace kav
