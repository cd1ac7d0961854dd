#include "support/solve.hpp"

#include "run/cavitycase.hpp"

namespace kav::test {

SolveEnd solve(FlowCase& c) {
  TestMonitor nobody;
  return solve(c, nobody);
}

SolveEnd solve(FlowCase& c, SolveMonitor& monitor) {
  RunIO io;
  return CONTRO(c, cavityCase(), io, monitor);
}

}  // namespace kav::test
