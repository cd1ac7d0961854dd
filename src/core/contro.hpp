#pragma once
#include "core/casehooks.hpp"
#include "core/solverefused.hpp"
#include "core/solvemonitor.hpp"
#include "core/solveend.hpp"

namespace kav {

// One solve ("Solve Prob") of the case c with its hooks: a fresh run or the
// continuation of its last one, until convergence or the iteration limit (per time
// step when time marching), a stop the monitor asks for, or a residual or monitored
// value that is no longer finite. File failures raise FileError with the report file closed.
// For FlowCase with CaseHooks, and FlowCaseD with CaseHooksD.
template <class R>
SolveEnd CONTRO(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, SolveMonitor& monitor);

}  // namespace kav
