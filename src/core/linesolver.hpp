#pragma once
// Line-by-line solution of the assembled five-point system (COEFFS): alternating
// north-south and west-east tridiagonal sweeps, Gauss-Seidel between lines.
#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// Passes until the absolute residual sum is at most TOL or LITER passes are made;
// at least one pass always.
template <class R>
void ADISOL(BasicFlowCase<R>& c, int ISTART, int JSTART, int IEND, int JEND, NodeArray2<R>& PHI, int LITER, R TOL);
// One set of north-south line solutions, west to east.
template <class R>
void LISOLI(BasicFlowCase<R>& c, int ISTART, int JSTART, int IEND, int JEND, NodeArray2<R>& PHI);

}  // namespace kav
