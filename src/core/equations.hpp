#pragma once
// Assembly and solution of the discretised equations, one call per outer iteration;
// each applies the walls of the case's table and then the case's own conditions (MODU ...
// MODT of hooks) to its coefficients.
#include "core/casehooks.hpp"

namespace kav {

class Workers;

// U momentum: hybrid scheme, SIMPLEC-type velocity-correction coefficient
template <class R>
void CALCU(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);
template <class R>
void CALCV(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);  // V momentum
// pressure correction: corrects UVEL, VVEL and PRESS, leaves RESM
template <class R>
void CALCP(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);
template <class R>
void CALCT(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);  // energy

// One outer iteration: each equation switched on, in turn, then the properties.
template <class R>
void outerIteration(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);

// The assembly alone, the walls and the case's conditions applied: the linear system of
// the current field, before it is relaxed and solved (CALCU ... CALCT go on from there).
// The cells on the workers W when given (the multigrid cycle), by blocks of rows; the
// walls and the case's conditions on the caller's thread.
template <class R>
void assembleUEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w = nullptr);
template <class R>
void assembleVEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w = nullptr);
// The mass imbalance of each cell is its source; leaves RESM (with W, summed by blocks of
// rows, the blocks' sums in their order).
template <class R>
void assemblePEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w = nullptr);
template <class R>
void assembleTEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w = nullptr);

}  // namespace kav
