// Whole solves held against what the physics demands and what the literature measured.
// Each case: its setup, then the number it must meet.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/flowstate.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

class CaseTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  FlowCase c;

  // Largest mass imbalance of a scalar cell relative to the lid's flow rate.
  float worstCellImbalance() const {
    float worst = 0.0F;
    for (int I = 2; I <= c.NPTXM1; ++I) {
      for (int J = 2; J <= c.NPTYM1; ++J) {
        float out = (c.UVEL(I + 1, J) - c.UVEL(I, J)) * c.RADN(J) * c.CVDY(J) +
                    (c.VVEL(I, J + 1) * c.RADV(J + 1) - c.VVEL(I, J) * c.RADV(J)) * c.CVDX(I);
        worst = std::max(worst, std::fabs(out));
      }
    }
    return worst / (c.UTOP * c.LBOX);
  }

  // U on the vertical centre line and V on the horizontal one, read at their extremes.
  struct Extremes {
    float umin, yumin, vmax, xvmax, vmin, xvmin;
  };
  Extremes centreLineExtremes() const {
    int IMID = c.NPTX / 2 + 1;
    int JMID = c.NPTY / 2 + 1;
    Extremes e{1e9F, 0, -1e9F, 0, 1e9F, 0};
    for (int J = 2; J <= c.NPTYM1; ++J)
      if (c.UVEL(IMID, J) < e.umin) e.umin = c.UVEL(IMID, J), e.yumin = c.YNODE(J);
    for (int I = 2; I <= c.NPTXM1; ++I) {
      if (c.VVEL(I, JMID) > e.vmax) e.vmax = c.VVEL(I, JMID), e.xvmax = c.XNODE(I);
      if (c.VVEL(I, JMID) < e.vmin) e.vmin = c.VVEL(I, JMID), e.xvmin = c.XNODE(I);
    }
    return e;
  }
};

// Flow switched off, energy on: pure conduction between the hot lid and the cold
// bottom through insulated side walls is the straight line between them.
TEST_F(CaseTest, ConductionGivesTheLinearProfile) {
  test::loadExample(c, "mixed-convection", {{19, "12"}, {21, "17"}, {106, "6"}, {108, "8"}, {35, "F"}, {37, "F"},
                                         {39, "F"}, {12, "3.0"}, {14, "1.0"}, {51, "500"}, {53, "1.0E-6"},
                                         {95, "3"}});
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  for (int I = 2; I <= c.NPTXM1; ++I) {
    for (int J = 2; J <= c.NPTYM1; ++J) {
      float want = c.TBOT + (c.TTOP - c.TBOT) * c.YNODE(J) / c.HBOX;
      EXPECT_NEAR(c.TEMP(I, J), want, 2e-5F) << I << "," << J;
    }
  }
  for (int I = 1; I <= c.NPTX; ++I) EXPECT_EQ(c.UVEL(I, 5), 0.0F);
}

// Lid-driven cavity at Re = 100 against Ghia, Ghia & Shin (1982), J. Comput. Phys. 48,
// 387-411, tables I and II: centre-line minimum u = -0.21090 at y = 0.4531, v maximum
// 0.17527 at x = 0.2344 and minimum -0.24533 at x = 0.8047. The hybrid scheme on 48 x 48
// nodes must come within 2 % of the extremes and one cell of their positions.
TEST_F(CaseTest, LidDrivenCavityMatchesGhiaAtRe100) {
  test::loadExample(c, "lid-driven");
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  Extremes e = centreLineExtremes();
  EXPECT_NEAR(e.umin, -0.21090F, 0.02F * 0.21090F);
  EXPECT_NEAR(e.vmax, 0.17527F, 0.02F * 0.17527F);
  EXPECT_NEAR(e.vmin, -0.24533F, 0.02F * 0.24533F);
  EXPECT_NEAR(e.yumin, 0.4531F, 0.025F);
  EXPECT_NEAR(e.xvmax, 0.2344F, 0.025F);
  EXPECT_NEAR(e.xvmin, 0.8047F, 0.025F);
  // Converged means every cell conserves mass.
  EXPECT_LT(worstCellImbalance(), 1e-5F);
  // The primary vortex: U runs against the lid low in the cavity and with it above.
  int IMID = c.NPTX / 2 + 1;
  EXPECT_LT(c.UVEL(IMID, 10), 0.0F);
  EXPECT_GT(c.UVEL(IMID, c.NPTYM1), 0.0F);
}

// Mixed convection, hot lid over a cold bottom: at steady state the heat entering
// through the lid leaves through the bottom, the side walls being insulated.
TEST_F(CaseTest, MixedConvectionBalancesTheWallHeatFluxes) {
  test::loadExample(c, "mixed-convection");
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  float in = 0.0F, out = 0.0F;
  for (int I = 2; I <= c.NPTXM1; ++I) {
    in += c.DIFT(I, c.NPTYM1) * c.CVDX(I) * (c.TTOP - c.TEMP(I, c.NPTYM1)) /
          (c.YSTAGV(c.NPTY) - c.YNODE(c.NPTYM1));
    out += c.DIFT(I, 2) * c.CVDX(I) * (c.TEMP(I, 2) - c.TBOT) / (c.YNODE(2) - c.YSTAGV(2));
  }
  EXPECT_GT(in, 0.0F);
  EXPECT_NEAR(in, out, 0.005F * in);
  EXPECT_LT(worstCellImbalance(), 1e-5F);
  // Buoyancy is on and the layering is stable (hot over cold): it keeps the lid's
  // vortex out of the lower cavity, where the flow of the same run without buoyancy
  // is stronger.
  int IMID = c.NPTX / 2 + 1;
  float stratified = std::fabs(c.UVEL(IMID, 12));
  c = FlowCase{};
  test::loadExample(c, "mixed-convection", {{46, "0.0"}});
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  EXPECT_LT(stratified, 0.5F * std::fabs(c.UVEL(IMID, 12)));
}

// Time marching: a fresh run of three steps computes steps 1, 2 and 3; every further
// solve adds one step.
TEST_F(CaseTest, TimeMarchingStepsAndContinuation) {
  test::loadExample(c, "time-marching", {{30, "3"}});
  test::solve(c);
  EXPECT_EQ(c.NTSTEP, 3);
  EXPECT_FLOAT_EQ(c.TIMEV, 0.3F);
  std::string report = test::readFile("TRANS.");
  for (const char* step : {" IT=    1   TIME= 1.000E-01", " IT=    2   TIME= 2.000E-01", " IT=    3   TIME= 3.000E-01"})
    EXPECT_NE(report.find(step), std::string::npos) << step;
  EXPECT_EQ(report.find(" IT=    4"), std::string::npos);
  test::solve(c);
  EXPECT_EQ(c.NTSTEP, 4);
  report = test::readFile("TRANS.");
  EXPECT_NE(report.find(" IT=    4   TIME= 4.000E-01"), std::string::npos);
  EXPECT_EQ(report.find(" IT=    5"), std::string::npos);
}

// A stop the monitor asks for ends the solve at once; the next solve continues it as
// if it had never stopped.
TEST_F(CaseTest, InterruptedRunContinuesIterationForIteration) {
  test::loadExample(c, "mixed-convection", {{19, "20"}, {21, "20"}, {106, "10"}, {108, "10"}, {51, "40"}});
  test::solve(c);
  ASSERT_EQ(c.NITER, 40);
  Field u = c.UVEL, t = c.TEMP;

  c = FlowCase{};
  test::loadExample(c, "mixed-convection", {{19, "20"}, {21, "20"}, {106, "10"}, {108, "10"}, {51, "40"}});
  test::TestMonitor stopping;
  stopping.stopAtPoll = 1;
  EXPECT_EQ(test::solve(c, stopping), SolveEnd::Interrupted);
  EXPECT_EQ(c.NITER, 1);
  EXPECT_FALSE(c.FRESH);
  test::solve(c);
  EXPECT_EQ(c.NITER, 40);
  for (int I = 1; I <= c.NPTX; ++I) {
    for (int J = 1; J <= c.NPTY; ++J) {
      EXPECT_EQ(c.UVEL(I, J), u(I, J));
      EXPECT_EQ(c.TEMP(I, J), t(I, J));
    }
  }
}

// Both solver choices, and the axisymmetric case, reach a converged solution.
TEST_F(CaseTest, EverySolverChoiceConverges) {
  const struct {
    const char* example;
    const char* solver;
  } cases[] = {{"lid-driven", "1"}, {"lid-driven", "2"}, {"axisymmetric", "1"}, {"axisymmetric", "2"}};
  for (const auto& run : cases) {
    c = FlowCase{};
    test::loadExample(c, run.example,
                      {{78, run.solver}, {80, run.solver}, {82, run.solver}, {84, run.solver}, {51, "5000"}});
    EXPECT_EQ(test::solve(c), SolveEnd::Converged) << run.example << " solver " << run.solver;
    EXPECT_LT(worstCellImbalance(), 1e-4F) << run.example << " solver " << run.solver;
  }
}

// A run whose numbers are no longer finite stops at the iteration that shows it, not
// after MAXIT iterations of NaN, and writes no result files: the pressure-only solve,
// a cavity too small for single precision, and momentum relaxed by 1 or more, which
// the warning names.
TEST_F(CaseTest, DivergedRunStopsAtOnce) {
  const struct {
    std::vector<std::pair<int, std::string>> edits;
    std::string hint;
  } cases[] = {
      {{{35, "F"}, {37, "F"}}, ""},
      {{{6, "1E-40"}}, ""},
      {{{19, "12"}, {21, "12"}, {106, "6"}, {108, "6"}, {64, "1.5"}},
       " URFU at 1 or more: try a relaxation factor below 1, say 0.7\r\n"},
      {{{64, "1.0"}, {66, "1.0"}}, " URFU and URFV at 1 or more: try relaxation factors below 1, say 0.7\r\n"},
      {{{66, "1"}}, " URFV at 1 or more: try a relaxation factor below 1, say 0.7\r\n"},
  };
  for (const auto& [edits, hint] : cases) {
    SCOPED_TRACE(edits.back().first);
    c = FlowCase{};
    std::filesystem::remove("RESULT.");
    test::loadExample(c, "lid-driven", edits);
    ASSERT_EQ(c.MAXIT, 2000);
    ASSERT_EQ(test::solve(c), SolveEnd::Diverged);
    EXPECT_LT(c.NITER, 10);
    const bool finite = std::isfinite(c.RESU) && std::isfinite(c.RESV) && std::isfinite(c.RESM) &&
                        std::isfinite(c.UVEL(c.IMON, c.JMON)) && std::isfinite(c.VVEL(c.IMON, c.JMON)) &&
                        std::isfinite(c.PRESS(c.IMON, c.JMON));
    EXPECT_FALSE(finite);
    std::string report = test::readFile("RESULT.");
    const std::string end = "NaN 5.000E-01\r\n\r\n *** WARNING ***\r\n Diverged at iteration " +
                            std::to_string(c.NITER) + "\r\n" + hint + "\r\n";
    ASSERT_GE(report.size(), end.size());
    EXPECT_EQ(report.substr(report.size() - end.size()), end);
    EXPECT_FALSE(std::filesystem::exists("RESULT.VEL"));  // no data files of a diverged run
  }
}

// The lid may move either way: moving in -x it drives the mirror image of the flow it
// drives moving in +x.
TEST_F(CaseTest, LidMovingInMinusXMirrorsTheFlow) {
  const std::vector<std::pair<int, std::string>> grid = {{19, "20"}, {21, "20"}, {106, "10"}, {108, "10"},
                                                          {53, "1.0E-6"}};
  test::loadExample(c, "lid-driven", grid);
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  const Field u = c.UVEL, v = c.VVEL;
  const int iterations = c.NITER;
  const float visref = c.VISREF, rnormm = c.RNORMM, rnormu = c.RNORMU;

  c = FlowCase{};
  auto reversed = grid;
  reversed.push_back({10, "-1.0"});
  test::loadExample(c, "lid-driven", reversed);
  EXPECT_EQ(c.VISREF, visref);
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  // The residuals are measured against the lid's speed, whichever way it moves.
  EXPECT_EQ(c.RNORMM, rnormm);
  EXPECT_EQ(c.RNORMU, rnormu);
  EXPECT_NEAR(c.NITER, iterations, iterations / 10);
  // U lives on the faces XSTAGU(2..NPTX), V on the nodes: x -> LBOX - x maps face I to
  // face NPTX + 2 - I and node I to node NPTX + 1 - I.
  float worst = 0.0F;
  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 2; I <= c.NPTX; ++I) worst = std::max(worst, std::fabs(c.UVEL(I, J) + u(c.NPTX + 2 - I, J)));
    for (int I = 2; I <= c.NPTXM1; ++I) worst = std::max(worst, std::fabs(c.VVEL(I, J) - v(c.NPTX + 1 - I, J)));
  }
  EXPECT_LT(worst, 1e-5F);
  int IMID = c.NPTX / 2 + 1;
  EXPECT_GT(c.UVEL(IMID, 5), 0.0F);  // the return flow low in the cavity runs in +x now
}

// Every solve counts on by at least one iteration (one time step when time marching):
// a counter at the largest int refuses the solve before anything changes.
TEST_F(CaseTest, CounterAtTheLargestIntRefusesTheSolve) {
  for (bool steady : {true, false}) {
    SCOPED_TRACE(steady);
    c = FlowCase{};
    test::loadExample(c, steady ? "lid-driven" : "time-marching",
                      {{19, "12"}, {21, "12"}, {106, "6"}, {108, "6"}, {51, "5"}, {30, "1"}});
    test::solve(c);
    int& counter = steady ? c.NITER : c.NTSTEP;
    counter = INT_MAX - 1;
    c.MAXIT = steady ? 5 : c.MAXIT;
    test::solve(c);  // one more iteration (one more time step) fits
    ASSERT_EQ(counter, INT_MAX);
    const std::string report = test::readFile(c.REPFIL.str());
    const Field u = c.UVEL;
    EXPECT_THROW(test::solve(c), SolveRefused);
    EXPECT_EQ(counter, INT_MAX);
    EXPECT_EQ(test::readFile(c.REPFIL.str()), report);
    EXPECT_EQ(std::memcmp(u.data(), c.UVEL.data(), sizeof(float) * static_cast<size_t>(u.rows() * u.cols())), 0);
  }
}

// A caller that skips the grid check: the problem read under a capacity below its grid
// holds arrays cut to the capacity, and its solve is refused before anything is
// written, instead of running past the arrays' ends.
TEST_F(CaseTest, AGridAboveTheArraysIsRefusedBeforeAnythingIsWritten) {
  c = FlowCase{};
  c.MAXNODES = 10;
  test::loadExample(c, "lid-driven", {{19, "12"}, {21, "12"}, {106, "6"}, {108, "6"}, {51, "5"}});
  ASSERT_EQ(c.NPTX, 12);
  ASSERT_EQ(c.UVEL.rows(), 10);
  try {
    test::solve(c);
    ADD_FAILURE() << "the solve ran";
  } catch (const SolveRefused& e) {
    EXPECT_STREQ(e.what(), "the grid of 12 x 12 nodes is above the run's capacity");
  }
  EXPECT_FALSE(std::filesystem::exists(c.REPFIL.str()));
}

}  // namespace
}  // namespace kav
