#include "support/solve.hpp"

#include "app/cavitycase.hpp"

namespace kav::test {

SolveEnd solve(FlowCase& c) {
  TestMonitor nobody;
  return solve(c, nobody);
}

SolveEnd solve(FlowCase& c, SolveMonitor& monitor) { return CONTRO(c, cavityCase(), monitor); }

}  // namespace kav::test
