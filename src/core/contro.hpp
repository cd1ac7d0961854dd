#pragma once

namespace kav {

// How a solve ended.
enum class SolveEnd { Converged, IterationLimit, Interrupted };

// One solve ("Solve Prob"): a fresh run or the continuation of the last one, until
// convergence or the iteration limit (per time step when time marching), or ESC.
// File failures raise FileError with the report file closed.
SolveEnd CONTRO();

}  // namespace kav
