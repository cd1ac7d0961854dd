#pragma once
// How a solve ended, and the one line that says so: shown at the end of every solve,
// printed by batch runs, and the names machine-read summaries use.
#include <string>

namespace kav {

struct FlowCase;

enum class SolveEnd { Converged, IterationLimit, Interrupted, Diverged };

// "converged", "iteration_limit", "interrupted", "diverged".
const char* solveEndName(SolveEnd end);

// The largest of the four normalised residuals, as the convergence test sees them;
// not a number when one of them is not.
float largestResidual(const FlowCase& c);

// The outcome of the solve that just ended, from the run's counters and residuals:
// "Converged after N iterations (largest residual r)", "Stopped at the iteration
// limit N (largest residual r)", "Stopped by ESC at iteration N", "Diverged at
// iteration N". A time-marching run tells of its last time step ("... in time step K").
// stopKey names what stopped an interrupted solve.
std::string outcomeLine(const FlowCase& c, SolveEnd end, const char* stopKey = "ESC");

}  // namespace kav
