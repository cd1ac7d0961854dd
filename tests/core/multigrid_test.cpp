// Multigrid cycles of the whole outer iteration (--multigrid): the fields the single-grid
// solve converges to, in a fraction of its iterations, and a refusal, before anything
// changes, of the cases a cycle cannot solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "core/multigrid.hpp"
#include "problem/conditions.hpp"
#include "core/startstate.hpp"
#include "run/cavitycase.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

using Edits = std::vector<std::pair<int, std::string>>;

struct CycledCase {
  const char* what;
  const char* example;
  Edits edits;
  Convection scheme;
  GridLayout layout;
  const char* heading;  // the report's line naming the cycle
};

float largestDifference(const FlowCase& a, const FlowCase& b, Field FlowCase::*field) {
  float d = 0.0F;
  for (int J = 1; J <= a.NPTY; ++J)
    for (int I = 1; I <= a.NPTX; ++I) d = std::max(d, std::fabs((a.*field)(I, J) - (b.*field)(I, J)));
  return d;
}

// Each case solved twice in double precision to SORMAX 1E-8, once a sweep and once a
// cycle per iteration: the same fields within 2E-6 (the lid moves at 1), in fewer than a
// fifth of the iterations. The cases span the cycle's paths: QUICK on uniform cells (11
// cycles, the first with the full-multigrid start, against 707 sweeps), the axisymmetric
// cavity on a grid halved a different number of times each way (9 against 288), buoyancy
// with the energy equation on a stretched grid, whose grid of 4 x 4 cells the buoyancy
// leaves out (7 against 732), and at Richardson number 3 on 66 x 66 nodes, where 0.1.0's
// cycle swung without end (7 against 2857, down to 8 x 8 cells).
TEST(MultigridTest, ReachesTheSingleGridFieldsInAFractionOfTheIterations) {
  const Edits tight{{51, "20000"}, {53, "1.0E-8"}, {106, "9"}, {108, "9"}};
  const std::vector<CycledCase> cases{
      {"lid-driven, Re 400, QUICK, uniform cells", "lid-driven", {{19, "34"}, {21, "34"}, {44, "400.0"}},
       Convection::Quick, GridLayout::Uniform, "MULTIGRID                         : FAS W(1,1) CYCLE, 4 GRIDS"},
      {"axisymmetric, 34 x 18", "axisymmetric", {{19, "34"}, {21, "18"}}, Convection::Hybrid,
       GridLayout::Uniform, "MULTIGRID                         : FAS W(1,1) CYCLE, 3 GRIDS"},
      {"mixed convection, hybrid, stretched", "mixed-convection", {{19, "34"}, {21, "34"}}, Convection::Hybrid,
       GridLayout::Stretched, "MULTIGRID                         : FAS W(1,1) CYCLE, 3 GRIDS"},
      {"mixed convection, Gr 3E4, 66 x 66", "mixed-convection", {{19, "66"}, {21, "66"}, {46, "3.0E4"}},
       Convection::Hybrid, GridLayout::Stretched, "MULTIGRID                         : FAS W(1,1) CYCLE, 4 GRIDS"},
  };
  for (const CycledCase& k : cases) {
    SCOPED_TRACE(k.what);
    const test::ScratchDir scratch;
    Edits edits = k.edits;
    edits.insert(edits.end(), tight.begin(), tight.end());
    auto solved = [&](bool multigrid) {
      kav::Run run({.scheme = k.scheme, .grid = k.layout, .precision = Precision::Double, .multigrid = multigrid,
                    .capacity = 66, .folder = ""});
      FlowCase& c = run.flowCase();
      test::loadExample(c, k.example, edits);
      test::TestMonitor nobody;
      EXPECT_EQ(run.solve(nobody), SolveEnd::Converged);
      return c;
    };
    const FlowCase sweeps = solved(false);
    EXPECT_EQ(test::readFile(sweeps.REPFIL.str()).find("MULTIGRID"), std::string::npos);
    const FlowCase cycles = solved(true);
    EXPECT_NE(test::readFile(cycles.REPFIL.str()).find(k.heading), std::string::npos);
    EXPECT_LT(5 * cycles.NITER, sweeps.NITER) << cycles.NITER << " cycles, " << sweeps.NITER << " sweeps";
    EXPECT_LT(largestDifference(cycles, sweeps, &FlowCase::UVEL), 2e-6F);
    EXPECT_LT(largestDifference(cycles, sweeps, &FlowCase::VVEL), 2e-6F);
    EXPECT_LT(largestDifference(cycles, sweeps, &FlowCase::PRESS), 2e-6F);
    EXPECT_LT(largestDifference(cycles, sweeps, &FlowCase::TEMP), 2e-6F);
  }
}

// A cycle reads nothing but the fine grid's fields (each coarse grid starts from their
// restriction), so a solve stopped after 3 cycles and continued to 5 gives the bits of 5
// in one solve, as a stopped single-grid run does (the first cycle's full-multigrid
// start is the first solve's alone; SORMAX below what 5 cycles reach).
TEST(MultigridTest, AContinuedSolveGoesOnCycleForCycle) {
  const test::ScratchDir scratch;
  auto cycled = [](int maxit) {
    FlowCase c;
    test::loadExample(c, "mixed-convection",
                      {{19, "34"}, {21, "34"}, {51, std::to_string(maxit)}, {53, "1.0E-9"}, {106, "9"}, {108, "9"}});
    c.MULTIGRID = true;
    test::solve(c);
    return c;
  };
  const FlowCase once = cycled(5);
  FlowCase twice = cycled(3);
  twice.MAXIT = 5;
  test::solve(twice);
  ASSERT_EQ(twice.NITER, 5);
  for (Field FlowCase::*f : {&FlowCase::UVEL, &FlowCase::VVEL, &FlowCase::PRESS, &FlowCase::TEMP})
    EXPECT_EQ(largestDifference(once, twice, f), 0.0F);
}

// The full-multigrid start of a solve from its initial state: its work is in the first
// cycle (more than the same cycle without the start), where every coarse grid but the
// coarsest keeps the fine scheme (Re 100 on 34 x 34 nodes); at Re 10000 the grid of
// 8 x 8 cells does not, and the first cycle is the plain one.
TEST(MultigridTest, TheStartRunsWhereEveryCoarseGridButTheCoarsestKeepsTheScheme) {
  const test::ScratchDir scratch;
  auto firstCycle = [](const char* Re, bool fromStart) {
    FlowCase c;
    c.SCHEME = Convection::Quick;
    c.LAYOUT = GridLayout::Uniform;
    c.MULTIGRID = true;
    test::loadExample(c, "lid-driven", {{19, "34"}, {21, "34"}, {44, Re}});
    STARTSTATE(c, cavityCase(false));
    Multigrid<float> multigrid(c, cavityCase(false), fromStart);
    multigrid.cycle(c);
    return multigrid.work();
  };
  EXPECT_GT(firstCycle("100.0", true), firstCycle("100.0", false) + 0.5);
  EXPECT_EQ(firstCycle("10000.0", true), firstCycle("10000.0", false));
}

TEST(MultigridTest, GridsHalveWhileBothCellCountsAreEvenWithFourLeft) {
  const struct {
    int nx, ny, grids;
  } table[]{{130, 130, 6}, {258, 130, 6}, {48, 48, 2}, {34, 18, 3}, {10, 10, 2}, {8, 8, 1}, {35, 34, 1}};
  for (const auto& t : table) EXPECT_EQ(multigridGrids(t.nx, t.ny), t.grids) << t.nx << " x " << t.ny;
}

// Natural convection: the lift of the side-heated cavity (Ra nu alpha / L^3 per unit of
// temperature) keeps out of the cycle the coarse grids whose cells' Rayleigh number
// would stir them, as the mixed cavity's does; down to 4 x 4 cells the cycle swung at Ra
// 1E5 and never converged, and it converges in a few cycles. At Ra 1E7 the grid of 64 x
// 64 cells (cell Rayleigh number 38) is kept, and the buoyant smoothing's relaxation
// holds it: the cycle swung near 5E-3 for 1500 cycles at the lid-driven cavity's.
TEST(MultigridTest, TheSideHeatedCavityCycles) {
  const struct {
    const char *nodes, *middle, *Ra;
    int grids, cycles;
  } table[]{{"66", "33", "RAYLEIGH=1e5", 3, 20}, {"130", "65", "RAYLEIGH=1e7", 2, 40}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.Ra);
    const test::ScratchDir scratch;
    FlowCase c;
    c.MAXNODES = 130;
    c.LAYOUT = GridLayout::Uniform;
    c.SCHEME = Convection::Quick;
    c.MULTIGRID = true;
    test::loadExample(c, "lid-driven",
                      {{19, t.nodes}, {21, t.nodes}, {106, t.middle}, {108, t.middle}, {51, "100"}, {41, "T"}},
                      {"UTOP=0", t.Ra, "walls.west.temperature=1", "walls.east.temperature=0",
                       "walls.north.heat_flux=0", "walls.south.heat_flux=0"});
    EXPECT_FLOAT_EQ(BUOYANCY(c), c.RANUM * 0.71F);  // Ra Pr, the cavity of side 1 held 1 apart
    EXPECT_EQ(test::solve(c), SolveEnd::Converged);
    EXPECT_LT(c.NITER, t.cycles);
    EXPECT_EQ(multigridGrids(c, BUOYANCY(c)), t.grids);
  }
}

// The buoyant cavity (hot lid, Pr 0.71, 130 x 130 uniform cells from 1/128 to 1/4 wide)
// leaves out the grids whose cells' Rayleigh number Gr Pr h^3 is above 80: none at Gr
// 1E2 (1.1 on the coarsest), the 4 x 4 cells at Gr 1E4 (111), all from 16 x 16 on at
// Gr 1E6 (173); at Gr 1E9 not even the 64 x 64 cells (2700) are used.
TEST(MultigridTest, BuoyancyLeavesOutTheCoarseGridsWhoseCellsItWouldStir) {
  const struct {
    const char* Gr;
    int grids;
  } table[]{{"0.0", 6}, {"1.0E2", 6}, {"1.0E4", 5}, {"1.0E6", 3}, {"1.0E9", 1}};
  for (const auto& t : table) {
    SCOPED_TRACE(t.Gr);
    const test::ScratchDir scratch;
    FlowCase c;
    c.MAXNODES = 130;
    c.LAYOUT = GridLayout::Uniform;
    test::loadExample(c, "mixed-convection", {{19, "130"}, {21, "130"}, {46, t.Gr}, {106, "65"}, {108, "65"}});
    STARTSTATE(c, cavityCase());
    EXPECT_EQ(multigridGrids(c, cavityCase().BUOYANCY(c)), t.grids);
  }
}

TEST(MultigridTest, RefusesWhatACycleCannotSolveBeforeAnythingChanges) {
  const struct {
    const char* what;
    Edits edits;
    const char* message;
  } table[]{
      {"time marching", {{28, "F"}}, "multigrid solves steady problems only (STEADY T)"},
      {"no pressure correction", {{39, "F"}}, "multigrid needs the U, V and pressure equations"},
      {"an odd cell count", {{19, "35"}}, "multigrid: NPTX-2 and NPTY-2 must be even, 8 or more"},
      {"too few cells", {{19, "8"}, {21, "8"}, {106, "4"}, {108, "4"}},
       "multigrid: NPTX-2 and NPTY-2 must be even, 8 or more"},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.what);
    const test::ScratchDir scratch;
    FlowCase c;
    test::loadExample(c, "lid-driven", t.edits);
    c.MULTIGRID = true;
    try {
      test::solve(c);
      ADD_FAILURE() << "solved";
    } catch (const MultigridRefused& e) {
      EXPECT_STREQ(e.what(), t.message);
    }
    EXPECT_EQ(c.NITER, 0);
    EXPECT_TRUE(c.FRESH);
    EXPECT_FALSE(std::filesystem::exists(c.REPFIL.str()));
  }
}

}  // namespace
}  // namespace kav
