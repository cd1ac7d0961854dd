#pragma once
// Assembly and solution of the discretised equations, one call per outer iteration;
// each applies the case's conditions (MODU ... MODT of hooks) to its coefficients.
#include "core/casehooks.hpp"

namespace kav {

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

}  // namespace kav
