// The walls of the table on any side: a lid on any wall drives the lid-on-top flow
// turned or mirrored, and heat held or let through on any wall gives the conduction
// profile between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "core/flowstate.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

// Solved in double precision, to a SORMAX single precision cannot reach.
void solveInDouble(FlowCase& c) {
  kav::Run run;
  run.flowCase() = std::move(c);
  run.flowCase().PRECISION = Precision::Double;
  test::TestMonitor nobody;
  EXPECT_EQ(run.solve(nobody), SolveEnd::Converged);
  c = std::move(run.flowCase());
}

// The lid-driven cavity at Re 100 on 22 x 22 nodes, 20 x 20 equal cells, to SORMAX 1E-9
// with the walls as set.
FlowCase lidDriven(Convection scheme, const std::function<void(Walls&)>& walls) {
  FlowCase c;
  c.LAYOUT = GridLayout::Uniform;
  test::loadExample(c, "lid-driven", {{19, "22"}, {21, "22"}, {106, "10"}, {108, "10"}, {53, "1.0E-9"}});
  c.SCHEME = scheme;
  walls(c.WALLS);
  solveInDouble(c);
  return c;
}

// The square turned or mirrored maps the lid-on-top flow (U, V) onto the flow of a lid
// on another wall: each gives the new U at face I, node J and the new V at node I, face
// J from the old fields on N x N nodes (faces I map to N + 2 - I, nodes to N + 1 - I).
struct Moved {
  const char* what;
  Wall Walls::*wall;
  float velocity;  // along the wall, the lid's speed
  std::function<float(const FlowCase&, int, int, int)> U, V;
};

TEST(WallTerms, ALidOnAnyWallDrivesTheTurnedFlow) {
  const test::ScratchDir dir;
  const Moved moved[] = {
      {"south, mirrored", &Walls::south, 1.0F,
       [](const FlowCase& b, int N, int I, int J) { return b.UVEL(I, N + 1 - J); },
       [](const FlowCase& b, int N, int I, int J) { return -b.VVEL(I, N + 2 - J); }},
      {"west, turned left", &Walls::west, 1.0F,
       [](const FlowCase& b, int N, int I, int J) { return -b.VVEL(J, N + 2 - I); },
       [](const FlowCase& b, int N, int I, int J) { return b.UVEL(J, N + 1 - I); }},
      {"east, turned right", &Walls::east, -1.0F,
       [](const FlowCase& b, int N, int I, int J) { return b.VVEL(N + 1 - J, I); },
       [](const FlowCase& b, int N, int I, int J) { return -b.UVEL(N + 2 - J, I); }},
  };
  for (Convection scheme : {Convection::Hybrid, Convection::Quick}) {
    const FlowCase top = lidDriven(scheme, [](Walls&) {});
    ASSERT_EQ(top.WALLS.north.velocity, 1.0F);
    const int N = top.NPTX;
    for (const Moved& m : moved) {
      SCOPED_TRACE(std::string(m.what) + (scheme == Convection::Quick ? ", QUICK" : ", hybrid"));
      const FlowCase c = lidDriven(scheme, [&m](Walls& w) {
        w.north.velocity = 0.0F;
        (w.*m.wall).velocity = m.velocity;
      });
      float worst = 0.0F, largest = 0.0F;
      for (int J = 2; J <= N - 1; ++J) {
        for (int I = 3; I <= N - 1; ++I) {
          worst = std::max(worst, std::fabs(c.UVEL(I, J) - m.U(top, N, I, J)));
          largest = std::max(largest, std::fabs(c.UVEL(I, J)));
        }
      }
      for (int J = 3; J <= N - 1; ++J)
        for (int I = 2; I <= N - 1; ++I) worst = std::max(worst, std::fabs(c.VVEL(I, J) - m.V(top, N, I, J)));
      EXPECT_GT(largest, 0.1F);
      EXPECT_LT(worst, 2e-6F);
    }
  }
}

// Conduction alone (the flow equations off) between a wall that holds its temperature
// and the opposite one, holding another or letting a heat flux in: the straight line
// between them, with the slope q / DIFT at a wall with the flux q. On the stretched grid
// of the example, planar and axisymmetric (the heat of the west wall then crosses faces
// as long as their radius).
TEST(WallTerms, HeatHeldOrLetThroughOnAnyWallGivesTheConductionProfile) {
  const struct {
    const char* what;
    bool axisymmetric;
    std::function<void(Walls&, float q)> walls;
    std::function<float(float x, float y)> want;  // q below: the flux of a 1 K drop over the cavity
  } cases[] = {
      {"west at 1, east at 0", false,
       [](Walls& w, float) {
         w.west = {0.0F, Thermal::Temperature, 1.0F};
         w.east = {0.0F, Thermal::Temperature, 0.0F};
       },
       [](float x, float) { return 1.0F - x; }},
      {"heat in at the west, east at 0", false,
       [](Walls& w, float q) {
         w.west = {0.0F, Thermal::HeatFlux, q};
         w.east = {0.0F, Thermal::Temperature, 0.0F};
       },
       [](float x, float) { return 1.0F - x; }},
      {"west at 2, heat out at the east", false,
       [](Walls& w, float q) {
         w.west = {0.0F, Thermal::Temperature, 2.0F};
         w.east = {0.0F, Thermal::HeatFlux, -q};
       },
       [](float x, float) { return 2.0F - x; }},
      {"heat in at the south, north at 0", false,
       [](Walls& w, float q) {
         w.south = {0.0F, Thermal::HeatFlux, q};
         w.north = {0.0F, Thermal::Temperature, 0.0F};
       },
       [](float, float y) { return 1.0F - y; }},
      {"axisymmetric: heat in at the west, east at 0", true,
       [](Walls& w, float q) {
         w.west = {0.0F, Thermal::HeatFlux, q};
         w.east = {0.0F, Thermal::Temperature, 0.0F};
       },
       [](float x, float) { return 1.0F - x; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const test::ScratchDir dir;
    FlowCase c;
    test::loadExample(c, "mixed-convection", {{17, k.axisymmetric ? "T" : "F"}, {19, "12"}, {21, "14"},
                                              {106, "6"}, {108, "8"}, {35, "F"}, {37, "F"}, {39, "F"},
                                              {51, "5000"}, {53, "1.0E-10"}, {95, "3"}});
    ASSERT_EQ(c.LBOX, 1.0F);
    ASSERT_EQ(c.HBOX, 1.0F);
    const float q = c.VISREF / c.PRANDL;  // DIFT times a gradient of 1 K over the cavity
    c.WALLS = Walls{};
    k.walls(c.WALLS, q);
    solveInDouble(c);
    for (int J = 2; J <= c.NPTYM1; ++J)
      for (int I = 2; I <= c.NPTXM1; ++I)
        ASSERT_NEAR(c.TEMP(I, J), k.want(c.XNODE(I), c.YNODE(J)), 2e-6F) << I << "," << J;
    // The nodes beyond a wall that holds its temperature hold it too.
    for (int J = 2; J <= c.NPTYM1; ++J) {
      if (c.WALLS.west.thermal == Thermal::Temperature) {
        EXPECT_EQ(c.TEMP(1, J), c.WALLS.west.value);
      }
      if (c.WALLS.east.thermal == Thermal::Temperature) {
        EXPECT_EQ(c.TEMP(c.NPTX, J), c.WALLS.east.value);
      }
    }
  }
}

}  // namespace
}  // namespace kav
