#pragma once
// Line-by-line solution of the assembled five-point system (COEFFS): alternating
// north-south and west-east tridiagonal sweeps, Gauss-Seidel between lines.
#include "common/fixedarray.hpp"

namespace kav {

struct FlowCase;

// Passes until the absolute residual sum is at most TOL or LITER passes are made;
// at least one pass always.
void ADISOL(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER, float TOL);
// One set of north-south line solutions, west to east.
void LISOLI(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI);

}  // namespace kav
