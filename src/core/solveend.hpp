#pragma once
// How a solve ended, and the one line that says so: shown at the end of every solve,
// printed by batch runs, and the names machine-read summaries use.
#include <string>

#include "core/flowcasefwd.hpp"

namespace kav {

// Stalled: a multigrid solve ended before its limit, its residual flat at the
// round-off floor of its precision (see core/diagnosis.hpp).
enum class SolveEnd { Converged, IterationLimit, Interrupted, Diverged, Stalled };

// "converged", "iteration_limit", "interrupted", "diverged", "stalled".
const char* solveEndName(SolveEnd end);

// The largest of the four normalised residuals, as the convergence test sees them
// (rounded to float in double precision); not a number when one of them is not.
template <class R>
float largestResidual(const BasicFlowCase<R>& c);

// The outcome of the solve that just ended, from the run's counters and residuals:
// "Converged after N iterations (largest residual r)", "Stopped at the iteration
// limit N (largest residual r)" ("Stopped at the iteration limit: N iterations in all,
// limit M (...)" when a continued run went past its limit M), "Stopped by ESC at
// iteration N", "Diverged at iteration N". A time-marching run tells of its last time
// step ("... in time step K") and, when it ran to its end, of its steps that stopped at
// the iteration limit ("...; 3 of 20 time steps stopped at the iteration limit").
// "Stopped at iteration N (largest residual r)" for a stall. stopKey names what stopped
// an interrupted solve. When the solve did not converge, its diagnosis follows (the
// case's FINDINGS: "...: the residual has flattened at single precision's round-off; try
// --precision double"), and a time-marching run ends with its state ("; periodic:
// period 1.64, amplitude at the monitoring node U 0.012, V 0.0081"; "; steady"; "; not settled").
template <class R>
std::string outcomeLine(const BasicFlowCase<R>& c, SolveEnd end, const char* stopKey = "ESC");

// What the summary advises after a solve that did not converge (FINDINGS): empty when
// it converged or was interrupted.
template <class R>
std::string outcomeAdvice(const BasicFlowCase<R>& c);

// What to try after a diverged solve whose U or V relaxation factor is 1 or more
// (such a steady solve diverges within a few iterations), said below the outcome;
// empty otherwise.
template <class R>
std::string divergenceHint(const BasicFlowCase<R>& c);

}  // namespace kav
