// The grid convergence index against the worked example of its paper and against
// quantities whose dependence on the grid is known exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "study/gci.hpp"

namespace kav {
namespace {

// Celik et al. (2008), J. Fluids Eng. 130, 078001, Table 1, first column: a 2-D study on
// 18000, 8000 and 4500 cells, so h = N^(-1/2); phi = 6.063, 5.972, 5.863. The table gives
// r21 = 1.5, r32 = 1.333, p = 1.53, phi_ext21 = 6.1685, e_a21 = 1.5 %, e_ext21 = 1.7 % and
// GCI_fine21 = 2.2 %. The tolerances are half a unit of the last digit printed.
TEST(GridConvergenceIndex, TheWorkedExampleOfThePaper) {
  const GridConvergence g = gridConvergence(std::pow(18000.0, -0.5), std::pow(8000.0, -0.5), std::pow(4500.0, -0.5),
                                            6.063, 5.972, 5.863);
  EXPECT_EQ(g.kind, Convergence::Monotonic);
  EXPECT_NEAR(g.r21, 1.5, 5e-4);
  EXPECT_NEAR(g.r32, 1.333, 5e-4);
  ASSERT_TRUE(g.order && g.extrapolated && g.gci && g.approximateError && g.extrapolatedError);
  EXPECT_NEAR(*g.order, 1.53, 0.005);
  EXPECT_NEAR(*g.extrapolated, 6.1685, 5e-5);
  EXPECT_NEAR(*g.approximateError, 0.015, 5e-4);
  EXPECT_NEAR(*g.extrapolatedError, 0.017, 5e-4);
  EXPECT_NEAR(*g.gci, 0.022, 5e-4);
}

// phi = phi0 + C h^p exactly: the order and the limit come back to rounding, with equal
// ratios and with ratios that are not whole numbers.
TEST(GridConvergenceIndex, AnExactPowerOfTheSpacing) {
  const struct {
    double h1, h2, h3, p, phi0, C;
  } cases[] = {
      {0.25, 0.5, 1.0, 2.0, 1.25, 0.3},
      {1.0, 1.3, 2.1, 1.5, 2.0, -1.0},
      {0.002, 0.0039, 0.0081, 1.87, -0.1189366, 4.0},
  };
  for (const auto& c : cases) {
    auto phi = [&](double h) { return c.phi0 + c.C * std::pow(h, c.p); };
    const GridConvergence g = gridConvergence(c.h1, c.h2, c.h3, phi(c.h1), phi(c.h2), phi(c.h3));
    ASSERT_EQ(g.kind, Convergence::Monotonic) << c.p;
    EXPECT_NEAR(*g.order, c.p, 1e-8);
    EXPECT_NEAR(*g.extrapolated, c.phi0, 1e-10 * (1 + std::fabs(c.phi0)));
    const double ea = std::fabs((phi(c.h1) - phi(c.h2)) / phi(c.h1));
    EXPECT_NEAR(*g.gci, 1.25 * ea / (std::pow(c.h2 / c.h1, c.p) - 1), 1e-12);
  }
}

TEST(GridConvergenceIndex, NoOrderWithoutMonotonicConvergence) {
  const struct {
    double phi1, phi2, phi3;
    Convergence kind;
  } cases[] = {
      {1.0, 1.1, 0.95, Convergence::Oscillatory},  // the differences change sign
      {1.0, 1.1, 1.15, Convergence::Divergent},    // they grow as the grid is refined
      {1.0, 1.0, 1.2, Convergence::Undetermined},
      {0.5, 0.5, 0.5, Convergence::Unchanged},
  };
  for (const auto& c : cases) {
    const GridConvergence g = gridConvergence(1, 2, 4, c.phi1, c.phi2, c.phi3);
    EXPECT_EQ(g.kind, c.kind) << convergenceName(c.kind);
    EXPECT_FALSE(g.order) << convergenceName(c.kind);
    EXPECT_EQ(g.extrapolated.has_value(), c.kind == Convergence::Unchanged);
  }
  EXPECT_EQ(*gridConvergence(1, 2, 4, 0.5, 0.5, 0.5).gci, 0.0);
  EXPECT_EQ(convergenceName(Convergence::Oscillatory), "oscillatory");
}

}  // namespace
}  // namespace kav
