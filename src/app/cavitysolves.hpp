#pragma once
// The solves of the cavity case in the precision it asks for (PRECISION). Single: the
// case itself is solved. Double: a FlowCaseD widened from the case at the first solve
// carries the run from solve to solve, and the case gets its narrowed copy each time a
// solve ends, before the monitor hears of the end (its outcome line reads the case).
#include <optional>

#include "core/contro.hpp"
#include "core/flowstate.hpp"

namespace kav {

class CavitySolves {
 public:
  explicit CavitySolves(FlowCase& c) : c_(c) {}
  // One "Solve Prob": as CONTRO, in the case's precision.
  SolveEnd solve(SolveMonitor& monitor);

 private:
  FlowCase& c_;
  std::optional<FlowCaseD> wide_;  // the double-precision run, from its first solve on
};

}  // namespace kav
