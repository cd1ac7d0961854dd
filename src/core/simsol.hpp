#pragma once
// The strongly implicit solver: incomplete LU factorisation with parameter SIPALF,
// node ordering alternating between iterations, and a residual-minimising step.
#include "common/fixedarray.hpp"

namespace kav {

struct FlowCase;

// Exactly LITER iterations on the assembled system (none when LITER <= 0).
void SIMSOL(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER);

}  // namespace kav
