// Node placement: the two-sided clustering the cavity uses, and its family.
#include "problem/grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/casearrays.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

class GridTest : public ::testing::Test {
 protected:
  FlowCase c;  // at its start-up values
};

// Seven nodes over a unit width: the interior five by GRID3, the outer two mirrored.
TEST_F(GridTest, WorkedNodePositions) {
  const struct {
    float stretch;
    double want[7];
  } cases[] = {
      {10.0F, {-0.16605, 0.16605, 0.33284, 0.5, 0.66716, 0.83395, 1.16605}},
      {2.0F, {-0.14933, 0.14933, 0.31892, 0.5, 0.68108, 0.85067, 1.14933}},
      {1.01F, {-0.0236, 0.0236, 0.14228, 0.5, 0.85772, 0.9764, 1.0236}},
  };
  for (const auto& t : cases) {
    c.NPTX = 7;
    c.NPTY = 3;
    c.LBOX = 1.0F;
    c.HBOX = 1.0F;
    c.XSTRCH = t.stretch;
    c.YSTRCH = 2.0F;
    DOGRID(c);
    for (int I = 1; I <= 7; ++I) EXPECT_NEAR(c.XNODE(I), t.want[I - 1], 0.000005) << "R=" << t.stretch << " I=" << I;
  }
}

TEST_F(GridTest, StretchingFactorsAreClampedAndStoredBack) {
  const struct {
    float given, stored;
  } cases[] = {{1.0F, 1.000001F}, {0.5F, 1.000001F}, {50.0F, 10.0F}, {3.0F, 3.0F}};
  for (const auto& t : cases) {
    float r = t.given;
    Line x(48);
    GRID3(x, 48, 0.0F, 1.0F, 2, 6, r);
    EXPECT_EQ(r, t.stored) << t.given;
  }
}

TEST_F(GridTest, WallsLieMidwayAndOddCountsPutANodeAtTheMiddle) {
  for (int n : {7, 8, 48}) {
    c.NPTX = c.NPTY = n;
    c.LBOX = 2.0F;
    c.HBOX = 0.5F;
    c.XSTRCH = 1.5F;
    c.YSTRCH = 9.0F;
    DOGRID(c);
    EXPECT_FLOAT_EQ(0.5F * (c.XNODE(1) + c.XNODE(2)), 0.0F);
    EXPECT_NEAR(0.5F * (c.XNODE(n - 1) + c.XNODE(n)), 2.0F, 1e-6);
    EXPECT_NEAR(0.5F * (c.YNODE(n - 1) + c.YNODE(n)), 0.5F, 1e-6);
    for (int I = 2; I <= n; ++I) EXPECT_GT(c.XNODE(I), c.XNODE(I - 1));
    if (n % 2 == 1) {
      EXPECT_NEAR(c.XNODE(n / 2 + 1), 1.0F, 1e-6);
    } else {
      EXPECT_NEAR(0.5F * (c.XNODE(n / 2) + c.XNODE(n / 2 + 1)), 1.0F, 1e-6);
    }
  }
}

// Uniform cells: the interior nodes at the centres of equal cells, the walls on the cell
// faces midway to the mirrored outer nodes, and the stretching factors left as read.
TEST_F(GridTest, UniformLayoutCentresEveryCellAndLeavesTheFactors) {
  c.LAYOUT = GridLayout::Uniform;
  c.NPTX = 7;
  c.NPTY = 4;
  c.LBOX = 1.0F;
  c.HBOX = 0.5F;
  c.XSTRCH = 0.5F;  // would be clamped and used by the stretched layout
  c.YSTRCH = 3.0F;
  DOGRID(c);
  const float x[] = {-0.1F, 0.1F, 0.3F, 0.5F, 0.7F, 0.9F, 1.1F};
  for (int I = 1; I <= 7; ++I) EXPECT_NEAR(c.XNODE(I), x[I - 1], 1e-6) << I;
  const float y[] = {-0.125F, 0.125F, 0.375F, 0.625F};
  for (int J = 1; J <= 4; ++J) EXPECT_NEAR(c.YNODE(J), y[J - 1], 1e-6) << J;
  EXPECT_EQ(c.XSTRCH, 0.5F);
  EXPECT_EQ(c.YSTRCH, 3.0F);
}

// Every array of the case holds the grid, whatever the capacity: the start-up case its
// 3 x 3 nodes, a problem read under the largest capacity its own nodes, a re-read of
// another grid those (as Reset in the problem menu reads it), a grid beyond the
// capacity the capacity's (the grid check then refuses it).
TEST_F(GridTest, EveryArrayFollowsTheGridNotTheCapacity) {
  // Each grid array the case holds in a lane of its own, below those of a multigrid
  // cycle's arrays; the work of a solver no equation goes through is not held.
  auto expectExtents = [this](int nx, int ny) {
    std::set<int> lanes;
    forEachArray(
        [this, nx, ny, &lanes](Extent e, const auto& a) {
          if constexpr (requires { a.rows(); }) {
            if (!holdsWork(c, e)) {
              EXPECT_EQ(a.rows() * a.cols(), 0);
              return;
            }
            EXPECT_EQ(a.rows(), nx);
            EXPECT_EQ(a.cols(), ny);
            EXPECT_TRUE(lanes.insert(a.lane()).second) << a.lane();
            EXPECT_LT(a.lane(), kCycleLanes);
          } else {
            EXPECT_EQ(a.size(), e == Extent::X ? nx : e == Extent::Y ? ny : std::max(nx, ny));
          }
        },
        c);
  };
  expectExtents(3, 3);
  EXPECT_EQ(c.XNODE(3), 1.5F);  // the start-up nodes
  const struct {
    int capacity, NPTX, NPTY, nx, ny;
  } cases[] = {{2049, 12, 12, 12, 12}, {2049, 20, 14, 20, 14}, {2049, 12, 16, 12, 16}, {48, 60, 49, 48, 48}};
  for (const auto& t : cases) {
    SCOPED_TRACE(testing::Message() << t.NPTX << " x " << t.NPTY << " under " << t.capacity);
    c.MAXNODES = t.capacity;
    test::loadExample(c, "lid-driven",
                      {{19, std::to_string(t.NPTX)}, {21, std::to_string(t.NPTY)}, {106, "6"}, {108, "6"}});
    EXPECT_EQ(c.NPTX, t.NPTX);
    expectExtents(t.nx, t.ny);
    if (t.nx == t.NPTX) {
      EXPECT_NEAR(0.5F * (c.XNODE(t.nx) + c.XNODE(t.nx - 1)), c.LBOX, 1e-6);  // laid out once sized
    }
  }
  // The example's equations go through the line solver; solved in double, the float case
  // holds no work at all, and multigrid holds no line solver's work nor the cells'
  // residuals without the energy equation.
  EXPECT_EQ(c.LINEWORK.PI.rows(), 48);
  EXPECT_EQ(c.SIPWORK.UE.rows(), 0);
  c.PRECISION = Precision::Double;
  sizeArrays(c, 20, 20);
  EXPECT_EQ(c.COEFP.rows() + c.LINEWORK.PI.rows() + c.LINEWORK.ABSRES.rows(), 0);
  EXPECT_EQ(c.UVEL.rows(), 20);
  c.PRECISION = Precision::Single;
  c.MULTIGRID = true;
  sizeArrays(c, 20, 20);
  EXPECT_EQ(c.COEFP.rows(), 20);
  EXPECT_EQ(c.LINEWORK.PI.rows() + c.LINEWORK.ABSRES.rows(), 0);
}

TEST_F(GridTest, TooManyNodesStayInsideTheArrays) {
  c.NPTX = 60;
  c.NPTY = 49;
  c.LBOX = c.HBOX = 1.0F;
  c.XSTRCH = c.YSTRCH = 2.0F;
  DOGRID(c);  // would abort on an index past 48 in checked builds
  EXPECT_GT(c.XNODE(48), c.XNODE(47));
}

TEST_F(GridTest, UniformAndGeometricMembers) {
  Line x(48);
  GRID1(x, 48, 1.0F, 2.0F, 2, 5);  // 4 cells of 0.5
  EXPECT_FLOAT_EQ(x(2), 1.25F);
  EXPECT_FLOAT_EQ(x(5), 2.75F);
  EXPECT_EQ(x(6), 0.0F);  // nothing written past N

  float r = 1.0F;
  Line u(48);
  GRID2(u, 48, 0.0F, 1.0F, 1, 4, r);
  EXPECT_FLOAT_EQ(u(1), 0.125F);
  EXPECT_FLOAT_EQ(u(4), 0.875F);

  // With ratio R the gaps grow by R and the end lies half a gap past the last node.
  r = 1.5F;
  GRID2(u, 48, 0.0F, 1.0F, 1, 4, r);
  float g1 = u(2) - u(1), g2 = u(3) - u(2), g3 = u(4) - u(3);
  EXPECT_NEAR(g2 / g1, 1.5F, 1e-5);
  EXPECT_NEAR(g3 / g2, 1.5F, 1e-5);
  EXPECT_NEAR(u(4) + 0.5F * g3 * 1.5F, 1.0F, 1e-5);
  r = 9.0F;
  GRID2(u, 48, 0.0F, 1.0F, 1, 4, r);
  EXPECT_EQ(r, 5.0F);
}

TEST_F(GridTest, ClusteringAboutAnInteriorPoint) {
  float b = 4.0F;
  Line x(48);
  GRID4(x, 48, 0.0F, 1.0F, 0.3F, 1, 19, b);
  int closest = 1;
  for (int I = 2; I <= 19; ++I) {
    EXPECT_GT(x(I), x(I - 1));
    if (std::fabs(x(I) - 0.3F) < std::fabs(x(closest) - 0.3F)) closest = I;
  }
  EXPECT_GT(x(1), 0.0F);
  EXPECT_LT(x(19), 1.0F);
  // The spacing is finest where the nodes cluster.
  float near = x(closest + 1) - x(closest);
  EXPECT_LT(near, x(2) - x(1));
  EXPECT_LT(near, x(19) - x(18));
  b = 100.0F;
  GRID4(x, 48, 0.0F, 1.0F, 0.3F, 1, 19, b);
  EXPECT_EQ(b, 25.0F);
}

}  // namespace
}  // namespace kav
