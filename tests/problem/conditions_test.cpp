// The buoyancy along gravity's direction: the mixed-convection cavity turned a quarter
// turn, gravity, walls and all, is the same flow turned.
#include "problem/conditions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/flowstate.hpp"
#include "problem/input.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

// The mixed-convection example on 22 x 22 nodes, 20 x 20 equal cells, Gr 1E5 so that the
// buoyancy matters, solved in double precision to 1E-9 with the settings given.
FlowCase mixed(const std::vector<std::string>& sets) {
  FlowCase c;
  c.LAYOUT = GridLayout::Uniform;
  c.PRECISION = Precision::Double;
  test::loadExample(c, "mixed-convection",
                    {{19, "22"}, {21, "22"}, {106, "10"}, {108, "10"}, {46, "1.0E5"}, {53, "1.0E-9"}, {51, "20000"}}, sets);
  EXPECT_EQ(test::solveAsRun(c), SolveEnd::Converged);
  return c;
}

TEST(Conditions, TheCavityTurnedAQuarterTurnGivesTheTurnedFlow) {
  const test::ScratchDir dir;
  const FlowCase up = mixed({});
  // Turned left: the lid becomes the west wall moving in +y, the bottom the east wall,
  // gravity points along +x.
  const FlowCase left = mixed({"UTOP=0", "walls.west.velocity=1", "walls.west.temperature=1",
                               "walls.east.temperature=0", "walls.north.heat_flux=0", "walls.south.heat_flux=0",
                               "gravity.angle=0"});
  const int N = up.NPTX;
  float worst = 0.0F, largest = 0.0F;
  for (int J = 2; J <= N - 1; ++J) {
    for (int I = 2; I <= N - 1; ++I) {
      worst = std::max(worst, std::fabs(left.TEMP(I, J) - up.TEMP(J, N + 1 - I)));
      if (I >= 3) worst = std::max(worst, std::fabs(left.UVEL(I, J) + up.VVEL(J, N + 2 - I)));
      if (J >= 3) worst = std::max(worst, std::fabs(left.VVEL(I, J) - up.UVEL(J, N + 1 - I)));
      largest = std::max(largest, std::fabs(up.VVEL(I, J)));
    }
  }
  EXPECT_GT(largest, 0.1F);
  EXPECT_LT(worst, 2e-6F);
  // The buoyancy turned the flow: without it the same walls give another one.
  const FlowCase still = mixed({"GRNUM=0"});
  float apart = 0.0F;
  for (int J = 3; J <= N - 1; ++J)
    for (int I = 2; I <= N - 1; ++I) apart = std::max(apart, std::fabs(still.VVEL(I, J) - up.VVEL(I, J)));
  EXPECT_GT(apart, 0.01F);
}

// The side-heated cavity at Ra 1E4 on 20 x 20 equal cells, in double precision to 1E-9.
FlowCase sideHeated(const std::vector<std::string>& more) {
  std::vector<std::string> sets = {"UTOP=0", "RAYLEIGH=1e4", "INCALT=T", "walls.west.temperature=1",
                                   "walls.east.temperature=0", "walls.north.heat_flux=0", "walls.south.heat_flux=0"};
  sets.insert(sets.end(), more.begin(), more.end());
  FlowCase c;
  c.LAYOUT = GridLayout::Uniform;
  c.PRECISION = Precision::Double;
  test::loadExample(c, "lid-driven", {{19, "22"}, {21, "22"}, {106, "10"}, {108, "10"}, {53, "1.0E-9"}, {51, "20000"}},
                    sets);
  EXPECT_EQ(test::solveAsRun(c), SolveEnd::Converged);
  return c;
}

// Ra and the velocity scale alpha/L take the cavity's size and its walls' temperatures
// in: twice the side and twice the temperature difference are the same flow, its
// velocities (in alpha/L) the same at the same nodes, its temperatures twice.
TEST(Conditions, TheRayleighNumberScalesWithTheCavityAndItsTemperatures) {
  const test::ScratchDir dir;
  const FlowCase unit = sideHeated({});
  const FlowCase twice = sideHeated({"LBOX=2", "HBOX=2", "walls.west.temperature=2"});
  float worst = 0.0F, largest = 0.0F;
  for (int J = 2; J <= unit.NPTYM1; ++J) {
    for (int I = 2; I <= unit.NPTXM1; ++I) {
      worst = std::max({worst, std::fabs(twice.UVEL(I, J) - unit.UVEL(I, J)),
                        std::fabs(twice.VVEL(I, J) - unit.VVEL(I, J)), std::fabs(twice.TEMP(I, J) - 2.0F * unit.TEMP(I, J))});
      largest = std::max(largest, std::fabs(unit.VVEL(I, J)));
    }
  }
  EXPECT_GT(largest, 10.0F);  // some 19.6 alpha/L at Ra 1E4
  EXPECT_LT(worst, 1e-4F * largest);
}

}  // namespace
}  // namespace kav
