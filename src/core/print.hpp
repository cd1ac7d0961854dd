#pragma once
// Field tables in the report: the grid seen from above, in blocks of 12 columns.
#include "common/fixedarray.hpp"
#include "common/fixedtext.hpp"
#include "common/units.hpp"

namespace kav {

// The values are shown as floats in either precision; the lines go to unit LUREP.
template <class R>
void PRINT(OutputUnits& units, int ISTART, int JSTART, int IEND, int JEND, const NodeArray1<R>& XCOL, const NodeArray1<R>& YROW,
           const NodeArray2<R>& PHI, const Text<21>& TITLE);

}  // namespace kav
