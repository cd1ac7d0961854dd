#pragma once
#include "app/cmdline.hpp"
#include "run/run.hpp"

namespace kav {

// Solves the run's case without a screen; returns the exit status.
int runBatch(Run& run, const Options& opts);

// The exit status of a batch run whose last solve of the case ended so (the summary's
// exit_status too): 0 converged, 3 at the iteration limit or diverged, 130 interrupted.
int exitStatus(const FlowCase& c, SolveEnd end);

}  // namespace kav
