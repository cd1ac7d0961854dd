#pragma once
// The strongly implicit solver: incomplete LU factorisation with parameter SIPALF,
// node ordering alternating between iterations, and a residual-minimising step.
#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// Exactly LITER iterations on the assembled system (none when LITER <= 0).
template <class R>
void SIMSOL(BasicFlowCase<R>& c, int ISTART, int JSTART, int IEND, int JEND, NodeArray2<R>& PHI, int LITER);

}  // namespace kav
