#pragma once
// Field tables in the report: the grid seen from above, in blocks of 12 columns.
#include "common/fixedarray.hpp"
#include "common/fixedtext.hpp"

namespace kav {

void PRINT(int ISTART, int JSTART, int IEND, int JEND, const Line& XCOL, const Line& YROW, const Field& PHI,
           const Text<21>& TITLE);

}  // namespace kav
