#include "support/solve.hpp"

#include "app/cavitycase.hpp"

namespace kav::test {

SolveEnd solve() {
  TestMonitor nobody;
  return solve(nobody);
}

SolveEnd solve(SolveMonitor& monitor) { return CONTRO(cavityCase(), monitor); }

}  // namespace kav::test
