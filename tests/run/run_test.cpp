// Solves in double precision: a case that stalls in single precision converges, both
// precisions agree where single converges, and the float case carries the result.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

class RunTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;

  static RunOptions in(Precision precision) {
    return {.scheme = Convection::Hybrid, .grid = GridLayout::Stretched, .precision = precision, .multigrid = false,
            .folder = ""};
  }
  // Lid-driven, Re 100, on n x n nodes with SORMAX and MAXIT as given, into the run's case.
  static FlowCase& lidDriven(kav::Run& run, int n, const char* sormax, const char* maxit) {
    const std::string nodes = std::to_string(n);
    test::loadExample(run.flowCase(), "lid-driven", {{19, nodes}, {21, nodes}, {51, maxit}, {53, sormax}});
    return run.flowCase();
  }
};

// 34 x 34 at SORMAX 1E-7: single precision's residual sums stall above it (4.5E-7 after
// 20,000 iterations; the test stops it at 1000), double converges in about 500. The float case gets the double
// run's counters and fields, and its report says which precision ran.
TEST_F(RunTest, DoubleConvergesWhereSingleStalls) {
  kav::Run singleRun(in(Precision::Single));
  const FlowCase& single = lidDriven(singleRun, 34, "1.0E-7", "1000");
  test::TestMonitor monitor;
  EXPECT_EQ(singleRun.solve(monitor), SolveEnd::IterationLimit);
  EXPECT_GT(largestResidual(single), 1.0E-7F);
  EXPECT_EQ(test::readFile(single.REPFIL.str()).find("PRECISION"), std::string::npos);

  kav::Run run(in(Precision::Double));
  const FlowCase& c = lidDriven(run, 34, "1.0E-7", "1000");
  EXPECT_EQ(run.solve(monitor), SolveEnd::Converged);
  EXPECT_LT(c.NITER, 1000);
  EXPECT_LE(largestResidual(c), 1.0E-7F);
  EXPECT_FALSE(c.FRESH);
  EXPECT_NE(test::readFile(c.REPFIL.str()).find("PRECISION                         : DOUBLE"),
            std::string::npos);
  // The same vortex as the stalled single-precision field, to its convergence error.
  EXPECT_NEAR(cavityQuantities(c).psiMin.value, cavityQuantities(single).psiMin.value, 1.0E-5F);
}

// At SORMAX 1E-5, which single precision reaches, both give the same answer to within
// the convergence error: the primary vortex and u on the vertical centre line.
TEST_F(RunTest, BothPrecisionsAgreeWhereSingleConverges) {
  kav::Run singleRun(in(Precision::Single)), wideRun(in(Precision::Double));
  const FlowCase& single = lidDriven(singleRun, 34, "1.0E-5", "2000");
  const FlowCase& wide = lidDriven(wideRun, 34, "1.0E-5", "2000");
  test::TestMonitor monitor;
  ASSERT_EQ(singleRun.solve(monitor), SolveEnd::Converged);
  ASSERT_EQ(wideRun.solve(monitor), SolveEnd::Converged);
  EXPECT_NEAR(cavityQuantities(wide).psiMin.value, cavityQuantities(single).psiMin.value, 1.0E-4F);
  const CentreLine us = uCentreLine(single), ud = uCentreLine(wide);
  ASSERT_EQ(us.n, ud.n);
  float largest = 0.0F;
  for (int k = 1; k <= us.n; ++k) largest = std::max(largest, std::fabs(us.val(k) - ud.val(k)));
  EXPECT_GT(largest, 0.0F);  // two different solves
  EXPECT_LT(largest, 1.0E-3F);
}

// Solves after the first go on in the double case, not from its float copy: three
// iterations and one more end where four in one solve do, bit for bit.
TEST_F(RunTest, LaterSolvesContinueTheDoubleRun) {
  test::TestMonitor monitor;
  kav::Run onceRun(in(Precision::Double)), twiceRun(in(Precision::Double));
  const FlowCase& once = lidDriven(onceRun, 34, "1.0E-9", "4");
  ASSERT_EQ(onceRun.solve(monitor), SolveEnd::IterationLimit);

  const FlowCase& twice = lidDriven(twiceRun, 34, "1.0E-9", "3");
  ASSERT_EQ(twiceRun.solve(monitor), SolveEnd::IterationLimit);
  ASSERT_EQ(twiceRun.solve(monitor), SolveEnd::IterationLimit);
  EXPECT_EQ(twice.NITER, 4);
  for (int J = 1; J <= once.NPTY; ++J)
    for (int I = 1; I <= once.NPTX; ++I) {
      ASSERT_EQ(twice.UVEL(I, J), once.UVEL(I, J)) << I << "," << J;
      ASSERT_EQ(twice.PRESS(I, J), once.PRESS(I, J)) << I << "," << J;
    }
}

}  // namespace
}  // namespace kav
