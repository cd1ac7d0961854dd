#include "support/solve.hpp"

#include "run/cavitycase.hpp"
#include "run/run.hpp"

namespace kav::test {

SolveEnd solve(FlowCase& c) {
  TestMonitor nobody;
  return solve(c, nobody);
}

SolveEnd solve(FlowCase& c, SolveMonitor& monitor) {
  RunIO io;
  return CONTRO(c, cavityCase(), io, monitor);
}

SolveEnd solveAsRun(FlowCase& c) {
  Run run;
  run.flowCase() = std::move(c);
  TestMonitor nobody;
  const SolveEnd end = run.solve(nobody);
  c = std::move(run.flowCase());
  return end;
}

}  // namespace kav::test
