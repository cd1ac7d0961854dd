#pragma once
#include "core/casehooks.hpp"
#include "core/solverefused.hpp"
#include "core/solvemonitor.hpp"
#include "core/solveend.hpp"
#include "core/workers.hpp"
#include "core/workers.hpp"

namespace kav {

// One solve ("Solve Prob") of the case c with its hooks, its report and files going
// where io says: a fresh run or the continuation of its last one, until convergence or
// the iteration limit (per time step when time marching), a stop the monitor asks for,
// or a residual or monitored value that is no longer finite. A write of the report that
// fails before the end raises FileError, the report dropped; the files that fail once
// the end is told go to the monitor. A multigrid cycle's work goes on WORKERS (none: the
// caller's thread alone); the single-grid iteration runs on the caller's thread. For
// FlowCase with CaseHooks, and FlowCaseD with CaseHooksD.
template <class R>
SolveEnd CONTRO(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, RunIO& io, SolveMonitor& monitor,
                Workers* workers = nullptr);

}  // namespace kav
