#pragma once
// The strongly implicit solver: incomplete LU factorisation with parameter SIPALF,
// node ordering alternating between iterations, and a residual-minimising step.
#include "common/fixedarray.hpp"

namespace kav {

// Exactly LITER iterations on the assembled system (none when LITER <= 0).
void SIMSOL(int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER);

}  // namespace kav
