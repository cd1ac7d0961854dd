// The stream function on fields whose stream function is known.
#include "files/streamfunction.hpp"

#include <gtest/gtest.h>

#include "core/flowstate.hpp"
#include "core/geom.hpp"

namespace kav {
namespace {

// Six nodes each way on a stretched grid, the faces from GEOM.
class StreamFunction : public ::testing::Test {
 protected:
  void SetUp() override {
    resetFlowState();
    NPTX = NPTY = 6;
    const float x[] = {-0.05F, 0.05F, 0.2F, 0.45F, 0.8F, 1.2F};
    const float y[] = {-0.1F, 0.1F, 0.25F, 0.55F, 0.9F, 1.1F};
    for (int k = 1; k <= 6; ++k) XNODE(k) = x[k - 1], YNODE(k) = y[k - 1];
  }
  void TearDown() override { resetFlowState(); }
  void uniform(float u, float v) {
    UVEL.fill(u);
    VVEL.fill(v);
  }
};

TEST_F(StreamFunction, PlanarUniformFlowGivesAPlaneOfStreamFunction) {
  GEOM(FLOWCASE);
  // u = 2, v = 3: psi rises with y at 2 and falls with x at 3, from the bottom-left
  // face corner; each node's value sits at its cell's north face.
  uniform(2.0F, 3.0F);
  STRFN.fill(-99.0F);
  CALPSI();
  for (int I = 2; I <= 5; ++I) {
    for (int J = 2; J <= 5; ++J) {
      const float north = (YNODE(J) + YNODE(J + 1)) / 2 - (YNODE(1) + YNODE(2)) / 2;
      const float want = 2.0F * north - 3.0F * (XSTAGU(I) - XSTAGU(2));
      EXPECT_NEAR(STRFN(I, J), want, 1e-5) << I << " " << J;
    }
  }
  // Outside the interior nothing changes.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FLOAT_EQ(STRFN(1, k), -99.0F);
    EXPECT_FLOAT_EQ(STRFN(6, k), -99.0F);
    EXPECT_FLOAT_EQ(STRFN(k, 1), -99.0F);
    EXPECT_FLOAT_EQ(STRFN(k, 6), -99.0F);
  }
}

TEST_F(StreamFunction, BottomRunningValueUsesTheFirstTwoInteriorRows) {
  GEOM(FLOWCASE);
  UVEL.fill(0.0F);
  VVEL.fill(0.0F);
  for (int I = 1; I <= 6; ++I) VVEL(I, 2) = 1.0F, VVEL(I, 3) = 3.0F;  // their mean, 2, counts
  CALPSI();
  EXPECT_FLOAT_EQ(STRFN(2, 5), 0.0F);
  EXPECT_NEAR(STRFN(4, 5), -2.0F * (XSTAGU(4) - XSTAGU(2)), 1e-6);
}

TEST_F(StreamFunction, AxisymmetricColumnsStartFromTheAxis) {
  AXISYM = true;
  GEOM(FLOWCASE);
  uniform(2.0F, 3.0F);  // the radial velocity plays no part
  CALPSI();
  for (int I = 2; I <= 5; ++I) {
    float want = 0;
    for (int J = 2; J <= 5; ++J) {
      want -= 2.0F * YNODE(J) * (YNODE(J + 1) - YNODE(J - 1)) / 2;
      EXPECT_NEAR(STRFN(I, J), want, 1e-6) << I << " " << J;
    }
  }
}

}  // namespace
}  // namespace kav
