#pragma once
// The case in the other precision, element by element: widened for a double-precision
// solve, narrowed (each value rounded to the nearest float) for everything that reads
// the float case after it (the report's own part, the files, the views).
#include "core/flowcasefwd.hpp"

namespace kav {

FlowCaseD widened(const FlowCase& c);
FlowCase narrowed(const FlowCaseD& c);

}  // namespace kav
