#pragma once
// The case in the other precision, element by element: widened for a double-precision
// solve, narrowed (each value rounded to the nearest float) for everything that reads
// the float case after it (the report's own part, the files, the views).
#include "core/flowcasefwd.hpp"

namespace kav {

// The float case holds no work of the solve (core/casearrays.hpp): the widened case
// makes its own when it solves.
FlowCaseD widened(const FlowCase& c);
FlowCase narrowed(const FlowCaseD& c);
// narrowed(c) into f, in f's own arrays: no second float case beside f.
void narrowInto(FlowCase& f, const FlowCaseD& c);

// Takes into the double case what the float case c changed since it was narrowed from
// it: every member without real values as c has it, and each real value c holds that
// is not the rounding of the double one (the solution parameters edited between two
// solves, say). The double values c holds the rounding of stay as they are, so that a
// run continued with nothing changed goes on exactly.
void carryChanges(FlowCaseD& wide, const FlowCase& c);

}  // namespace kav
