#pragma once

#include "core/flowcasefwd.hpp"

namespace kav {

// The cavity's part of the report: 1 the title block of a new run, 4 the centre-line
// velocity profiles at the end of a solve; 2 and 3 are hooks with no output.
void USROUT(FlowCase& c, int stage);

}  // namespace kav
