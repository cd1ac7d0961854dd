#pragma once

namespace kav {

// One solve ("Solve Prob"): a fresh run or the continuation of the last one, until
// convergence, the iteration limit or ESC.
void CONTRO();

}  // namespace kav
