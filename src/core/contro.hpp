#pragma once
#include <stdexcept>

#include "core/casehooks.hpp"
#include "core/solvemonitor.hpp"
#include "core/solveend.hpp"

namespace kav {

// A solve that cannot start: the run's counter has no room to count on. Nothing has
// changed when it is thrown; what() says why in a line of at most 57 characters.
class SolveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A solve asked of the multigrid cycle that the problem does not allow (its time
// marching, its equations or its cell counts); nothing has changed either.
class MultigridRefused : public SolveRefused {
 public:
  using SolveRefused::SolveRefused;
};

// One solve ("Solve Prob") of the case c with its hooks: a fresh run or the
// continuation of its last one, until convergence or the iteration limit (per time
// step when time marching), a stop the monitor asks for, or a residual or monitored
// value that is no longer finite. File failures raise FileError with the report file closed.
// For FlowCase with CaseHooks, and FlowCaseD with CaseHooksD.
template <class R>
SolveEnd CONTRO(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, SolveMonitor& monitor);

// The state a solve starts from: when FRESH, the fields and properties of a new run;
// then the geometry, the case's initial and boundary conditions and its properties.
template <class R>
void STARTSTATE(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);

}  // namespace kav
