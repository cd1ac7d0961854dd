// The stream function on fields whose stream function is known.
#include "core/streamfunction.hpp"

#include <gtest/gtest.h>

#include "core/flowstate.hpp"
#include "core/geom.hpp"

namespace kav {
namespace {

// Six nodes each way on a stretched grid, the faces from GEOM.
class StreamFunction : public ::testing::Test {
 protected:
  void SetUp() override {
    c.NPTX = c.NPTY = 6;
    sizeArrays(c, 6, 6);
    const float x[] = {-0.05F, 0.05F, 0.2F, 0.45F, 0.8F, 1.2F};
    const float y[] = {-0.1F, 0.1F, 0.25F, 0.55F, 0.9F, 1.1F};
    for (int k = 1; k <= 6; ++k) c.XNODE(k) = x[k - 1], c.YNODE(k) = y[k - 1];
  }
  void uniform(float u, float v) {
    c.UVEL.fill(u);
    c.VVEL.fill(v);
  }

  FlowCase c;
};

TEST_F(StreamFunction, PlanarUniformFlowGivesAPlaneOfStreamFunction) {
  GEOM(c);
  // u = 2, v = 3: psi rises with y at 2 and falls with x at 3, from the bottom-left
  // face corner; each node's value sits at its cell's north face.
  uniform(2.0F, 3.0F);
  c.STRFN.fill(-99.0F);
  CALPSI(c, c.STRFN);
  for (int I = 2; I <= 5; ++I) {
    for (int J = 2; J <= 5; ++J) {
      const float north = (c.YNODE(J) + c.YNODE(J + 1)) / 2 - (c.YNODE(1) + c.YNODE(2)) / 2;
      const float want = 2.0F * north - 3.0F * (c.XSTAGU(I) - c.XSTAGU(2));
      EXPECT_NEAR(c.STRFN(I, J), want, 1e-5) << I << " " << J;
    }
  }
  // Outside the interior nothing changes.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FLOAT_EQ(c.STRFN(1, k), -99.0F);
    EXPECT_FLOAT_EQ(c.STRFN(6, k), -99.0F);
    EXPECT_FLOAT_EQ(c.STRFN(k, 1), -99.0F);
    EXPECT_FLOAT_EQ(c.STRFN(k, 6), -99.0F);
  }
}

TEST_F(StreamFunction, BottomRunningValueUsesTheFirstTwoInteriorRows) {
  GEOM(c);
  c.UVEL.fill(0.0F);
  c.VVEL.fill(0.0F);
  for (int I = 1; I <= 6; ++I) c.VVEL(I, 2) = 1.0F, c.VVEL(I, 3) = 3.0F;  // their mean, 2, counts
  CALPSI(c, c.STRFN);
  EXPECT_FLOAT_EQ(c.STRFN(2, 5), 0.0F);
  EXPECT_NEAR(c.STRFN(4, 5), -2.0F * (c.XSTAGU(4) - c.XSTAGU(2)), 1e-6);
}

TEST_F(StreamFunction, AxisymmetricColumnsStartFromTheAxis) {
  c.AXISYM = true;
  GEOM(c);
  uniform(2.0F, 3.0F);  // the radial velocity plays no part
  CALPSI(c, c.STRFN);
  for (int I = 2; I <= 5; ++I) {
    float want = 0;
    for (int J = 2; J <= 5; ++J) {
      want -= 2.0F * c.YNODE(J) * (c.YNODE(J + 1) - c.YNODE(J - 1)) / 2;
      EXPECT_NEAR(c.STRFN(I, J), want, 1e-6) << I << " " << J;
    }
  }
}

}  // namespace
}  // namespace kav
