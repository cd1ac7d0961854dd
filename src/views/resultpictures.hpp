#pragma once
// The result pictures of the batch mode from the run's state: the residual history kept
// during the solve, and the centre lines with the published points of the same
// Reynolds number.

namespace kav {

void RESIDUALSPICTURE();
void CENTRELINEPICTURE();

}  // namespace kav
