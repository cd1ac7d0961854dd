#pragma once
// The stream function of the current velocity field, whose contour lines are the
// streamlines.
#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// The screen's plots: fills psi(I, J) for the interior nodes, column by column from the
// bottom: the flow through the west faces of the cells below, plus (planar flow) the
// running value along the bottom from the flow through the first interior rows' south
// faces. Axisymmetric columns each start from the axis at 0. Other entries keep their
// values. The plots keep it in the case's STRFN.
void CALPSI(const FlowCase& c, Field& psi);

// The stream function of the results (the summary, the tables and the report-style
// pictures): psi(I, J) at the cell corner (XSTAGU(I), YSTAGV(J)) for I = 2..NPTX and
// J = 2..NPTY, the walls included. 0 on the bottom wall, then up each column the flow
// through the west faces of the cells below, u dy (u r dy when axisymmetric), so that
// the lid's vortex is negative in both geometries; 0 on every wall but for the rounding
// of the column sums under the lid. Other entries keep their values.
void cornerStreamFunction(const FlowCase& c, Field& psi);

}  // namespace kav
