// The side-heated cavity's numbers: the wall heat of pure conduction gives Nusselt
// numbers of 1 on whichever walls are hot and cold; the buoyant cavity's are those of a
// flow symmetric about the centre.
#include "core/heatedwalls.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/flowstate.hpp"
#include "core/solveend.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

// The lid-driven example as edited and set, on 20 x 20 equal cells with QUICK, solved in
// double precision to 1E-9 (or as far as MAXIT goes).
FlowCase solved(const std::vector<std::pair<int, std::string>>& edits, const std::vector<std::string>& sets) {
  FlowCase c;
  c.LAYOUT = GridLayout::Uniform;
  c.SCHEME = Convection::Quick;
  c.PRECISION = Precision::Double;
  std::vector<std::pair<int, std::string>> all = {{19, "22"}, {21, "22"}, {106, "10"}, {108, "10"}, {53, "1.0E-9"},
                                                  {51, "20000"}};
  all.insert(all.end(), edits.begin(), edits.end());
  test::loadExample(c, "lid-driven", all, sets);
  test::solveAsRun(c);
  return c;
}

// Conduction alone (Ra 0) through a cavity twice as wide as high: every Nusselt number
// 1, the hot and the cold walls found, each distance the one across them.
TEST(HeatedWalls, ConductionGivesNusseltNumbersOfOneOnTheHotAndColdWalls) {
  const test::ScratchDir dir;
  const struct {
    const char* what;
    std::vector<std::string> walls;
    Wall Walls::*hot, Walls::*cold;
  } cases[] = {
      {"hot west, cold east",
       {"walls.west.temperature=3", "walls.east.temperature=1", "walls.north.heat_flux=0", "walls.south.heat_flux=0"},
       &Walls::west, &Walls::east},
      {"hot bottom, cold lid", {"TTOP=-1", "TBOT=0.5"}, &Walls::south, &Walls::north},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<std::string> sets = {"UTOP=0", "RAYLEIGH=0", "INCALT=T", "LBOX=2"};
    sets.insert(sets.end(), k.walls.begin(), k.walls.end());
    const FlowCase c = solved({}, sets);
    ASSERT_LT(largestResidual(c), 1e-9F);
    const std::optional<HeatedWalls> h = heatedWalls(c);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->hot, k.hot);
    EXPECT_EQ(h->cold, k.cold);
    EXPECT_NEAR(h->nuHot, 1.0F, 1e-5F);
    EXPECT_NEAR(h->nuCold, 1.0F, 1e-5F);
    EXPECT_NEAR(h->nuHotMax.value, 1.0F, 1e-5F);
    EXPECT_NEAR(h->nuHotMin.value, 1.0F, 1e-5F);
    EXPECT_NEAR(largestCentreU(c).value, 0.0F, 1e-6F);
    EXPECT_NEAR(centrePsi(c), 0.0F, 1e-6F);
    EXPECT_FALSE(sideHeatedSquare(c));  // not square, and at Pr 0.71 but Ra 0
  }
  // Nothing held apart, or the energy equation off: no heated walls.
  EXPECT_FALSE(heatedWalls(solved({{51, "3"}}, {})));
  EXPECT_FALSE(heatedWalls(solved({{51, "3"}, {41, "T"}, {12, "0.0"}}, {})));
}

// De Vahl Davis's cavity at Ra 1E4: the flow is symmetric about the centre, so the hot
// and the cold walls pass the same heat; up the hot wall, over the top to the cold wall,
// the stream function negative; the hot wall's heat largest low on it, least at its top.
TEST(HeatedWalls, TheSideHeatedCavitysNumbers) {
  const test::ScratchDir dir;
  const FlowCase c = solved({}, {"UTOP=0", "RAYLEIGH=1e4", "INCALT=T", "walls.west.temperature=1",
                                 "walls.east.temperature=0", "walls.north.heat_flux=0", "walls.south.heat_flux=0"});
  ASSERT_LT(largestResidual(c), 1e-9F);
  ASSERT_TRUE(sideHeatedSquare(c));
  const std::optional<HeatedWalls> h = heatedWalls(c);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->hot, &Walls::west);
  EXPECT_NEAR(h->nuHot, h->nuCold, 1e-4F * h->nuHot);
  EXPECT_NEAR(h->nuHot, 2.245F, 0.05F);  // a coarse grid's, near the benchmark's 2.245
  EXPECT_LT(h->nuHotMax.at, 0.25F);
  EXPECT_GT(h->nuHotMin.at, 0.9F);
  const AlongWall u = largestCentreU(c);
  EXPECT_NEAR(u.value, 16.18F, 0.5F);
  EXPECT_GT(u.at, 0.75F);
  EXPECT_NEAR(centrePsi(c), -5.07F, 0.2F);
}

}  // namespace
}  // namespace kav
