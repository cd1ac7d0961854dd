#pragma once
// Assembly and solution of the discretised equations, one call per outer iteration.

namespace kav {

void CALCU();  // U momentum: hybrid scheme, SIMPLEC-type velocity-correction coefficient
void CALCV();  // V momentum
void CALCP();  // pressure correction: corrects UVEL, VVEL and PRESS, leaves RESM
void CALCT();  // energy

}  // namespace kav
