#pragma once
// The stream function of the current velocity field, whose contour lines are the
// streamlines.
#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// Fills psi(I, J) for the interior nodes, column by column from the bottom: the flow
// through the west faces of the cells below, plus (planar flow) the running value along
// the bottom from the flow through the first interior rows' south faces. Axisymmetric
// columns each start from the axis at 0. Other entries keep their values. The plots
// keep it in the case's STRFN.
void CALPSI(const FlowCase& c, Field& psi);

}  // namespace kav
