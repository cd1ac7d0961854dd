#include "support/solve.hpp"

#include "app/cavitycase.hpp"
#include "core/flowstate.hpp"

namespace kav::test {

SolveEnd solve() {
  TestMonitor nobody;
  return solve(nobody);
}

SolveEnd solve(SolveMonitor& monitor) { return CONTRO(FLOWCASE, cavityCase(), monitor); }

}  // namespace kav::test
