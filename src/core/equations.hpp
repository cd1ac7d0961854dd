#pragma once
// Assembly and solution of the discretised equations, one call per outer iteration;
// each applies the case's conditions (MODU ... MODT of hooks) to its coefficients.
#include "core/casehooks.hpp"

namespace kav {

// U momentum: hybrid scheme, SIMPLEC-type velocity-correction coefficient
void CALCU(FlowCase& c, const CaseHooks& hooks);
void CALCV(FlowCase& c, const CaseHooks& hooks);  // V momentum
void CALCP(FlowCase& c, const CaseHooks& hooks);  // pressure correction: corrects UVEL, VVEL and PRESS, leaves RESM
void CALCT(FlowCase& c, const CaseHooks& hooks);  // energy

}  // namespace kav
