#pragma once

namespace kav {

// "Edit Prob": reset the problem from PROB.INP, edit it and restart, change the
// solution parameters, or view the sketch of the problem.
void PROBMENU();

}  // namespace kav
