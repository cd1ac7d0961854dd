// Cell sizes, face positions and radii of the staggered grid.
#include "core/geom.hpp"

#include <gtest/gtest.h>

#include "core/flowstate.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

class GeomTest : public ::testing::Test {
 protected:
  void SetUp() override { test::resetAllState(); }
  static void uniform(int nx, int ny, float h) {
    NPTX = nx;
    NPTY = ny;
    for (int I = 1; I <= nx; ++I) XNODE(I) = h * (static_cast<float>(I) - 1.5F);
    for (int J = 1; J <= ny; ++J) YNODE(J) = h * (static_cast<float>(J) - 1.5F);
  }
};

TEST_F(GeomTest, UniformGridHasEqualSpacingsOnTheirRanges) {
  uniform(6, 5, 0.25F);
  GEOM();
  EXPECT_EQ(NPTXM1, 5);
  EXPECT_EQ(NPTYM1, 4);
  for (int I = 2; I <= NPTXM1; ++I) {
    EXPECT_FLOAT_EQ(DXE(I), 0.25F);
    EXPECT_FLOAT_EQ(DXW(I), 0.25F);
    EXPECT_FLOAT_EQ(DXEU(I), 0.25F);
    EXPECT_FLOAT_EQ(CVDX(I), 0.25F);
  }
  for (int I = 3; I <= NPTXM1; ++I) {
    EXPECT_FLOAT_EQ(DXWU(I), 0.25F);
    EXPECT_FLOAT_EQ(CVDXU(I), 0.25F);
  }
  for (int J = 3; J <= NPTYM1; ++J) {
    EXPECT_FLOAT_EQ(DYSV(J), 0.25F);
    EXPECT_FLOAT_EQ(CVDYV(J), 0.25F);
  }
  EXPECT_FLOAT_EQ(XSTAGU(2), 0.0F);  // the west wall
  EXPECT_FLOAT_EQ(YSTAGV(NPTY), 0.75F);  // the north wall, three cells of 0.25 up
  EXPECT_EQ(DXW(1), 0.0F);
  EXPECT_EQ(DXE(NPTX), 0.0F);
  EXPECT_EQ(CVDX(1), 0.0F);
  EXPECT_EQ(CVDXU(2), 0.0F);
}

TEST_F(GeomTest, PlanarRadii) {
  uniform(5, 5, 1.0F);
  GEOM();
  for (int J = 1; J <= NPTY; ++J) EXPECT_EQ(RADN(J), 1.0F);
  EXPECT_EQ(RADV(1), 0.0F);
  for (int J = 2; J <= NPTY; ++J) EXPECT_EQ(RADV(J), 1.0F);
  EXPECT_EQ(RADVM(2), 0.5F);  // averages with RADV(1) = 0
  for (int J = 3; J <= NPTY; ++J) EXPECT_EQ(RADVM(J), 1.0F);
}

TEST_F(GeomTest, AxisymmetricRadiiFollowTheNodes) {
  uniform(5, 5, 1.0F);
  AXISYM = true;
  YNODE(1) = 0.0F;
  GEOM();
  EXPECT_EQ(RADN(1), 0.0F);
  EXPECT_FLOAT_EQ(RADV(2), 0.5F * YNODE(2));
  for (int J = 2; J <= NPTY; ++J) EXPECT_FLOAT_EQ(RADN(J), YNODE(J));
}

TEST_F(GeomTest, ThreeNodesLeaveOneScalarCellAndNoUCell) {
  uniform(3, 3, 1.0F);
  XNODE(3) = 2.5F;
  GEOM();
  EXPECT_FLOAT_EQ(CVDX(2), 0.5F * (XNODE(3) - XNODE(1)));
  EXPECT_EQ(CVDXU(2), 0.0F);
  EXPECT_EQ(CVDXU(3), 0.0F);  // never set: the U range 3..NPTXM1 is empty
}

}  // namespace
}  // namespace kav
