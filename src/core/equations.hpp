#pragma once
// Assembly and solution of the discretised equations, one call per outer iteration;
// each applies the case's conditions (MODU ... MODT of hooks) to its coefficients.
#include "core/casehooks.hpp"

namespace kav {

void CALCU(const CaseHooks& hooks);  // U momentum: hybrid scheme, SIMPLEC-type velocity-correction coefficient
void CALCV(const CaseHooks& hooks);  // V momentum
void CALCP(const CaseHooks& hooks);  // pressure correction: corrects UVEL, VVEL and PRESS, leaves RESM
void CALCT(const CaseHooks& hooks);  // energy

}  // namespace kav
