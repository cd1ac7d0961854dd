#pragma once
// The cavity case as the driver runs it: its conditions, properties and part of the
// report (problem/), and the report and end-of-run files of its runs (files/). Every
// solve (the Solve item, batch runs and so sweeps, the tests) runs with these hooks.
#include "core/casehooks.hpp"

namespace kav {

// files false: the case writes neither its report nor its end-of-run files (a run from
// Python given no folder for them); the report's lines are dropped unwritten.
const CaseHooks& cavityCase(bool files = true);
// The same case for a solve in double precision (FlowCaseD).
const CaseHooksD& cavityCaseD(bool files = true);

}  // namespace kav
