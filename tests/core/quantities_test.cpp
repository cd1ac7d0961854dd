// The cavity quantities against the literature, the mirror image and the heat balance.
#include <gtest/gtest.h>

#include <cmath>

#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "files/published.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

class QuantitiesTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  FlowCase c;
};

// The distance of a centre line to a published profile: zero for the profile itself,
// the offset for one shifted, the walls' values left out.
TEST(LargestDeviationTest, ReadsThePublishedStations) {
  const published::Profile& p = published::botellaPeyret(1000)->u;
  const int n = static_cast<int>(p.points.size());
  CentreLine line{n, Line(n), Line(n)};
  for (int k = 1; k <= line.n; ++k) {  // the table runs from the lid down: reversed
    line.pos(k) = p.points[p.points.size() - static_cast<size_t>(k)].s;
    line.val(k) = p.points[p.points.size() - static_cast<size_t>(k)].value;
  }
  EXPECT_FLOAT_EQ(largestDeviation(line, p), 0.0F);
  for (int k = 2; k < line.n; ++k) line.val(k) += 0.01F;
  line.val(line.n) += 1.0F;  // the lid's value is not compared
  EXPECT_NEAR(largestDeviation(line, p), 0.01F, 1e-6F);
}

// Re = 1000 on 34 x 34 nearly uniform nodes, where the hybrid scheme is upwind in most
// cells: the second-order schemes, by deferred correction, bring the primary vortex from
// a third below Botella & Peyret's psi_min (-0.1189366, spectral, 1998) to within 20 %,
// on the same matrices. Hybrid stays as it was: the choice back to it gives its bits.
TEST_F(QuantitiesTest, SecondOrderSchemesCorrectTheVortexAtRe1000) {
  const float bp = published::botellaPeyretVortex(1000)->psi;
  auto solve = [&](Convection scheme) {
    c = FlowCase{};
    test::loadExample(c, "lid-driven", {{19, "34"}, {21, "34"}, {23, "10.0"}, {25, "10.0"}, {44, "1000.0"},
                                        {106, "17"}, {108, "17"}, {110, "100000"}});
    c.SCHEME = scheme;
    EXPECT_EQ(test::solve(c), SolveEnd::Converged);
    return cavityQuantities(c).psiMin.value;
  };
  const float hybrid = solve(Convection::Hybrid);
  EXPECT_GT(std::fabs(hybrid - bp), 0.3F * std::fabs(bp));
  for (Convection scheme : {Convection::Central, Convection::Quick}) {
    SCOPED_TRACE(static_cast<int>(scheme));
    EXPECT_NEAR(solve(scheme), bp, 0.2F * std::fabs(bp));
    EXPECT_NE(test::readFile(c.REPFIL.str()).find(
                  "CONVECTION SCHEME                 : " +
                  std::string(scheme == Convection::Central ? "CENTRAL" : "QUICK")),
              std::string::npos);
  }
  EXPECT_EQ(solve(Convection::Hybrid), hybrid);
  EXPECT_EQ(test::readFile(c.REPFIL.str()).find("CONVECTION SCHEME"), std::string::npos);
}

// Re = 100 on 34 x 34 nodes with QUICK against Ghia, Ghia & Shin (1982), Table I: on the
// stretched grid even its most uniform factor (10) leaves each wall cell 1.5 spacings
// wide around a node off its centre, and the vertical centre line's u is 0.0091 off the
// published one at worst; at the centres of equal cells it is within 0.006.
TEST_F(QuantitiesTest, UniformCellsBringTheCentreLineNearerGhiaAtRe100) {
  auto deviation = [this](GridLayout layout) {
    c = FlowCase{};
    c.LAYOUT = layout;  // chosen before the problem is read, as the command line does
    test::loadExample(c, "lid-driven", {{19, "34"}, {21, "34"}, {23, "10.0"}, {25, "10.0"}, {106, "17"}, {108, "17"}});
    c.SCHEME = Convection::Quick;
    EXPECT_EQ(test::solve(c), SolveEnd::Converged);
    return largestDeviation(uCentreLine(c), published::ghia(100)->u);
  };
  const float stretched = deviation(GridLayout::Stretched);
  const float uniform = deviation(GridLayout::Uniform);
  EXPECT_GT(stretched, 0.008F);
  EXPECT_LT(uniform, 0.006F);
  EXPECT_NE(test::readFile(c.REPFIL.str()).find("GRID                              : UNIFORM CELLS, STRETCHING NOT USED"),
            std::string::npos);
}

// Re = 1000 on 130 x 130 nodes at the centres of equal cells, QUICK, multigrid, to SORMAX
// 1.0E-5, against Botella & Peyret (1998): u on x = 0.5 within 0.005 and v on y = 0.5
// within 0.010 at their 15 interior stations, psi_min within 1 % of their -0.1189366.
TEST_F(QuantitiesTest, Re1000On130By130UniformCellsMeetTheSpectralBenchmark) {
  c = FlowCase{};
  c.MAXNODES = 130;
  c.LAYOUT = GridLayout::Uniform;
  test::loadExample(c, "lid-driven", {{19, "130"}, {21, "130"}, {44, "1000.0"}, {51, "200"}, {106, "65"},
                                      {108, "65"}, {110, "1000000"}});
  c.SCHEME = Convection::Quick;
  c.MULTIGRID = true;
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  const published::Profiles& bp = *published::botellaPeyret(1000);
  EXPECT_LE(largestDeviation(uCentreLine(c), bp.u), 0.005F);
  EXPECT_LE(largestDeviation(vCentreLine(c), bp.v), 0.010F);
  const float psi = published::botellaPeyretVortex(1000)->psi;
  EXPECT_NEAR(cavityQuantities(c).psiMin.value, psi, 0.01F * std::fabs(psi));
}

// Re = 100 on 48 x 48 stretched nodes against Ghia, Ghia & Shin (1982): the primary
// vortex within 3 % and a cell of its centre, both bottom-corner eddies turning the
// other way near their corners, and the centre-line extremes.
TEST_F(QuantitiesTest, LidDrivenQuantitiesMatchGhiaAtRe100) {
  test::loadExample(c, "lid-driven");
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  const CavityQuantities q = cavityQuantities(c);
  const published::Vortex& ghia = *published::ghiaVortex(100);
  EXPECT_NEAR(q.psiMin.value, ghia.psi, 0.03F * std::fabs(ghia.psi));
  EXPECT_NEAR(q.psiMin.x, ghia.x, 0.03F);
  EXPECT_NEAR(q.psiMin.y, ghia.y, 0.03F);
  ASSERT_TRUE(q.psiBL && q.psiBR);
  EXPECT_GT(q.psiBL->value, 0.0F);
  EXPECT_LT(q.psiBL->x + q.psiBL->y, 0.2F);
  EXPECT_GT(q.psiBR->value, q.psiBL->value);  // the downstream eddy is the stronger
  EXPECT_GT(q.psiBR->x, 0.8F);
  EXPECT_LT(q.psiBR->y, 0.2F);
  EXPECT_NEAR(q.uMin, -0.21090F, 0.02F * 0.21090F);
  EXPECT_NEAR(q.uMinY, 0.4531F, 0.025F);
  EXPECT_NEAR(q.vMax, 0.17527F, 0.02F * 0.17527F);
  EXPECT_NEAR(q.vMaxX, 0.2344F, 0.025F);
  EXPECT_NEAR(q.vMin, -0.24533F, 0.02F * 0.24533F);
  EXPECT_NEAR(q.vMinX, 0.8047F, 0.025F);
  EXPECT_FALSE(q.nuLid || q.nuBottom);  // no energy equation
  EXPECT_LT(q.massImbalanceMax, 1e-5F * c.UTOP * c.LBOX);
  EXPECT_GT(q.massImbalanceMax, 0.0F);
}

// The mixed-convection example has one eddy turning the other way, centred in the
// bottom-left quarter and reaching across x = L/2: the bottom-right quarter's largest
// value lies on its edge there and is no second eddy.
TEST_F(QuantitiesTest, AnEddyReachingIntoTheNextQuarterIsReportedOnce) {
  test::loadExample(c, "mixed-convection");
  ASSERT_EQ(test::solve(c), SolveEnd::Converged);
  const CavityQuantities q = cavityQuantities(c);
  ASSERT_TRUE(q.psiBL);
  EXPECT_GT(q.psiBL->value, 1e-3F);
  EXPECT_LT(q.psiBL->x, 0.45F);
  EXPECT_LT(q.psiBL->y, 0.45F);
  if (q.psiBR) ADD_FAILURE() << "a second eddy, " << q.psiBR->value << " at " << q.psiBR->x << ", " << q.psiBR->y;
}

// The lid moving in -x gives the mirror image of the flow with the lid in +x, and every
// quantity is the image's: the same numbers as the run in +x, the eddies in their
// corners, the primary vortex negative.
TEST_F(QuantitiesTest, QuantitiesOfALidMovingInMinusXAreThoseOfTheMirrorImage) {
  for (const char* example : {"lid-driven", "mixed-convection"}) {
    SCOPED_TRACE(example);
    auto quantities = [&](const char* utop) {
      c = FlowCase{};
      test::loadExample(c, example, {{10, utop}});
      EXPECT_EQ(test::solve(c), SolveEnd::Converged);
      return cavityQuantities(c);
    };
    const CavityQuantities plus = quantities("1.0"), minus = quantities("-1.0");
    const float scale = std::fabs(plus.psiMin.value);
    EXPECT_NEAR(minus.psiMin.value, plus.psiMin.value, 1e-4F * scale);
    EXPECT_NEAR(minus.psiMin.x, plus.psiMin.x, 1e-5F);
    EXPECT_NEAR(minus.psiMin.y, plus.psiMin.y, 1e-5F);
    for (auto eddy : {&CavityQuantities::psiBL, &CavityQuantities::psiBR}) {
      ASSERT_EQ(bool(minus.*eddy), bool(plus.*eddy));
      if (!(plus.*eddy)) continue;
      EXPECT_NEAR((minus.*eddy)->value, (plus.*eddy)->value, 1e-3F * (plus.*eddy)->value);
      EXPECT_NEAR((minus.*eddy)->x, (plus.*eddy)->x, 1e-5F);
      EXPECT_NEAR((minus.*eddy)->y, (plus.*eddy)->y, 1e-5F);
    }
    const float mirrored[][2] = {{minus.uMin, plus.uMin},   {minus.uMinY, plus.uMinY}, {minus.vMax, plus.vMax},
                                 {minus.vMaxX, plus.vMaxX}, {minus.vMin, plus.vMin},   {minus.vMinX, plus.vMinX}};
    for (const auto& [got, want] : mirrored) EXPECT_NEAR(got, want, 1e-4F);
    ASSERT_EQ(bool(minus.nuLid), bool(plus.nuLid));
    if (plus.nuLid) {
      EXPECT_NEAR(*minus.nuLid, *plus.nuLid, 1e-4F);
    }
  }
}

// The mean Nusselt numbers: with the flow off, conduction through the layer gives 1 on
// both walls; mixed convection gives the same number on lid and bottom within 1 %, as
// the heat balance of the insulated cavity requires, and more than conduction alone.
TEST_F(QuantitiesTest, NusseltNumbersObeyTheHeatBalance) {
  const struct {
    std::vector<std::pair<int, std::string>> edits;
    float low, high;
  } cases[] = {
      {{{19, "12"}, {21, "17"}, {106, "6"}, {108, "8"}, {35, "F"}, {37, "F"}, {39, "F"}, {12, "3.0"},
        {14, "1.0"}, {51, "500"}, {53, "1.0E-6"}, {95, "3"}},
       0.999F, 1.001F},
      {{}, 1.05F, 3.0F},
  };
  for (const auto& t : cases) {
    c = FlowCase{};
    test::loadExample(c, "mixed-convection", t.edits);
    ASSERT_EQ(test::solve(c), SolveEnd::Converged);
    const CavityQuantities q = cavityQuantities(c);
    ASSERT_TRUE(q.nuLid && q.nuBottom);
    EXPECT_NEAR(*q.nuLid, *q.nuBottom, 0.01F * *q.nuLid);
    EXPECT_GT(*q.nuLid, t.low);
    EXPECT_LT(*q.nuLid, t.high);
  }
}

}  // namespace
}  // namespace kav
