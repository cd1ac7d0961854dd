// The problem sketch: hatched bars, the cavity always 8 x 5, wall labels, node
// markers and the problem values in the text rows.
#include "views/bar.hpp"
#include "views/sumdata.hpp"

#include <algorithm>
#include <string>

#include "views/plotfixture.hpp"

namespace kav {
namespace {

using test::near;

class Bars : public test::PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    GSTART(dev, 0, 1, 0);
  }
  // The lines after the first n (the outline and, when drawn, the fill line).
  std::vector<GItem> after(size_t n) const {
    auto ls = lines();
    return std::vector<GItem>(ls.begin() + static_cast<long>(std::min(n, ls.size())), ls.end());
  }
};

TEST_F(Bars, HatchStepsFollowLengthTimesDensity) {
  const struct {
    float height, length, fill;
    int style, density;
    size_t lines;  // outline 4, the fill line when fill < height, then the passes
  } cases[] = {
      {0.075F, 8.0F, 0.075F, kHatchDiagonal, 25, 4 + 2 * 201},  // the lid: 200 steps
      {5.0F, 0.025F, 5.0F, kHatchDiagonal, 25, 4},              // a side strip: none
      {1.0F, 2.0F, 0.5F, kHatchCross, 3, 5 + 2 * 7},
      {1.0F, 2.0F, 0.5F, kHatchBoth, 3, 5 + 4 * 7},
      {1.0F, 0.5F, 1.0F, kHatchDiagonal, 2, 4 + 2 * 3},  // one step becomes two
      {1.0F, 2.0F, 0.5F, 7, 3, 5},                       // an unknown style hatches nothing
      {1.0F, 2.0F, 1.5F, kHatchDiagonal, 3, 4},          // fill beyond the height
      {1.0F, 2.0F, 0.0F, kHatchDiagonal, 3, 4},
  };
  for (const auto& t : cases) {
    GSTART(dev, 0, 1, 0);
    BAR(dev, 0, 0, 0, t.height, t.length, t.fill, t.style, t.density);
    EXPECT_EQ(lines().size(), t.lines) << t.length << " " << t.style;
  }
}

TEST_F(Bars, OutlineTurnsWithTheAngleAndTheHeightLiesToTheLeft) {
  BAR(dev, 1, 1, 90, 0.5F, 2, 0.5F, 9, 1);  // no hatching: only the outline
  auto ls = lines();
  ASSERT_EQ(ls.size(), 4U);
  const float want[4][2] = {{0.5F, 1}, {0.5F, 3}, {1, 3}, {1, 1}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(ls[k].x1, want[k][0], 1e-6) << k;
    EXPECT_NEAR(ls[k].y1, want[k][1], 1e-6) << k;
  }
  EXPECT_NEAR(ls[0].x0, 1, 1e-6);
  EXPECT_NEAR(ls[0].y0, 1, 1e-6);
}

TEST_F(Bars, StylesDrawOppositeSidesOfEachPassQuadrilateral) {
  // Length 2, fill 0.5 below a height of 1, two steps: the middle pass has the corners
  // A (1, 0), B (2, 0.25), C (1, 0.5), D (0, 0.25).
  struct Seg {
    float x0, y0, x1, y1;
  };
  const Seg AB{1, 0, 2, 0.25F}, BC{2, 0.25F, 1, 0.5F}, CD{1, 0.5F, 0, 0.25F}, DA{0, 0.25F, 1, 0};
  const struct {
    int style;
    std::vector<Seg> middle;
  } cases[] = {
      {kHatchDiagonal, {AB, CD}},  // parallel to the diagonal from the corner
      {kHatchCross, {BC, DA}},     // parallel to the other one
      {kHatchBoth, {AB, BC, CD, DA}},
  };
  for (const auto& t : cases) {
    GSTART(dev, 0, 1, 0);
    BAR(dev, 0, 0, 0, 1, 2, 0.5F, t.style, 1);
    auto hatch = after(5);
    const size_t per = t.middle.size();
    ASSERT_EQ(hatch.size(), 3 * per) << t.style;
    for (size_t k = 0; k < per; ++k) {
      const GItem& l = hatch[per + k];
      EXPECT_TRUE(near(l.x0, t.middle[k].x0) && near(l.y0, t.middle[k].y0) && near(l.x1, t.middle[k].x1) &&
                  near(l.y1, t.middle[k].y1))
          << t.style << " " << k << ": " << describeItem(l);
    }
  }
  // The fill line runs back along the strip's inner edge.
  EXPECT_EQ(describeItem(lines()[4]), "LINE 15 2.000 0.500 0.000 0.500");
}

// A cavity 2 wide and 1 high on a 4 x 3 grid: walls at x 0 and 2, y 0 and 1.
class Sketch : public test::PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    c.NPTX = 4;
    c.NPTY = 3;
    sizeArrays(c, 4, 3);
    const float xs[] = {-0.25F, 0.25F, 1.75F, 2.25F}, ys[] = {-0.5F, 0.5F, 1.5F};
    for (int i = 1; i <= 4; ++i) c.XNODE(i) = xs[i - 1];
    for (int j = 1; j <= 3; ++j) c.YNODE(j) = ys[j - 1];
    c.LBOX = 2;
    c.HBOX = 1;
    c.UTOP = 1;
    c.WALLS.north = {1, Thermal::Temperature, 0};  // as a problem file gives them: the lid and the bottom held
    c.WALLS.south = {0, Thermal::Temperature, 0};
    c.RENUM = 100;
    c.GRNUM = 1.0E5F;
    c.RANUM = 7.1E4F;
    c.IMON = c.JMON = 2;
    c.IPREF = 3;
    c.JPREF = 2;
  }
  std::vector<GItem> textsSaying(const std::string& s) const {
    return select([&](const GItem& it) { return it.kind == GItem::TEXT && it.text == s; });
  }
  std::string cellAt(int row, int col) const {
    for (const GItem& cell : cells())
      if (cell.row == row && cell.col == col) return cell.text;
    return "(none)";
  }
};

TEST_F(Sketch, AWideCavityIsDrawnEightByFiveWithItsGridAndFrame) {
  SUMDATA(dev, caseView(c));
  EXPECT_TRUE(dev.active);
  auto ls = lines();
  ASSERT_GE(ls.size(), 7U);
  // Grid first: the row at y 0.5, then the columns at x 0.25 and 1.75, across the
  // whole cavity; the origin is (1.5, 2.25).
  EXPECT_EQ(describeItem(ls[0]), "LINE 5 1.500 4.750 9.500 4.750");
  EXPECT_EQ(describeItem(ls[1]), "LINE 5 2.500 2.250 2.500 7.250");
  EXPECT_EQ(describeItem(ls[2]), "LINE 5 8.500 2.250 8.500 7.250");
  // The frame: left, bottom and right sides; the top is the lid's.
  EXPECT_EQ(describeItem(ls[3]), "LINE 15 1.500 7.250 1.500 2.250");
  EXPECT_EQ(describeItem(ls[4]), "LINE 15 1.500 2.250 9.500 2.250");
  EXPECT_EQ(describeItem(ls[5]), "LINE 15 9.500 2.250 9.500 7.250");
  // The lid strip on top: its outline and 200 steps of hatching, two lines a pass.
  auto lid = select([](const GItem& l) {
    const bool across = std::min(l.x0, l.x1) >= 1.5F - 1e-4F && std::max(l.x0, l.x1) <= 9.5F + 1e-4F;
    return l.kind == GItem::LINE && across && std::min(l.y0, l.y1) >= 7.25F - 1e-4F &&
           std::max(l.y0, l.y1) <= 7.325F + 1e-4F;
  });
  EXPECT_EQ(lid.size(), 4U + 2U * 201U);
  EXPECT_FALSE(dev.list.empty());
  EXPECT_FLOAT_EQ(dev.xorg, 0);  // the origin moved back before the end
}

TEST_F(Sketch, WallLabelsFollowTheTemperatures) {
  const struct {
    float top, bottom;
    const char *lid, *floor;
  } cases[] = {{1, 0, "Hot  Wall", "Cold Wall"}, {0, 1, "Cold Wall", "Hot  Wall"}, {1, 1, "Cold Wall", "Cold Wall"}};
  for (const auto& walls : cases) {
    c.TTOP = c.WALLS.north.value = walls.top;
    c.TBOT = c.WALLS.south.value = walls.bottom;
    SUMDATA(dev, caseView(c));
    auto t = texts();
    ASSERT_GE(t.size(), 2U);
    // The lid's label starts at the lid's middle, 0.2 above it; the floor's label
    // sits just below the bottom wall.
    EXPECT_EQ(describeItem(t[0]), std::string("TEXT 15 5.500 7.450 0.200 0 \"") + walls.lid + "\"") << walls.top;
    EXPECT_EQ(describeItem(t[2]), std::string("TEXT 15 5.500 2.050 0.200 0 \"") + walls.floor + "\"") << walls.top;
  }
  auto moving = textsSaying("Moving -->");
  ASSERT_EQ(moving.size(), 1U);
  float w = 0;
  GTEXTW(w, "Moving -->");
  EXPECT_NEAR(moving[0].x0 + 0.2F * w, 9.5F, 1e-5);  // ends where the lid ends
  auto insulation = textsSaying("Insulation");
  ASSERT_EQ(insulation.size(), 2U);
  GTEXTW(w, "Insulation");
  EXPECT_NEAR(insulation[0].x0 + 0.2F * w, 1.5F - 0.225F, 1e-5);
  EXPECT_NEAR(insulation[1].x0, 9.5F + 0.225F, 1e-5);
  EXPECT_FLOAT_EQ(insulation[0].y0, 2.25F + 2.4F);
}

// Beyond the problem file's walls: each wall's label says its heat, a moving one its
// way, gravity turned from -y is an arrow, and the title what the case is.
TEST_F(Sketch, EveryWallSaysItsHeatAndItsWay) {
  using T = Thermal;
  const struct {
    Wall north, south, west, east;
    const char *northSays, *southSays, *westSays, *eastSays;
    std::vector<const char*> moving;
    const char* title;
  } cases[] = {
      {{0, T::HeatFlux, 0}, {0, T::HeatFlux, 0}, {0, T::Temperature, 1}, {0, T::Temperature, 0},
       "Insulation", "Insulation", "Hot  Wall", "Cold Wall", {}, "Natural convection in a rectangular cavity"},
      {{1, T::Temperature, 0.5F}, {0, T::Temperature, 1}, {0, T::HeatFlux, 2}, {0, T::Temperature, 0},
       "Warm Wall", "Hot  Wall", "Heat In", "Cold Wall", {"Moving -->"}, "Mixed convection in a rectangular cavity"},
      {{0, T::HeatFlux, -1}, {0, T::HeatFlux, 0}, {-2, T::HeatFlux, 0}, {3, T::HeatFlux, 0},
       "Heat Out", "Insulation", "Insulation", "Insulation", {"Moving", "Moving", "Down", "Up"},
       "Mixed convection in a rectangular cavity"},
  };
  for (const auto& t : cases) {
    c.WALLS.north = t.north;
    c.WALLS.south = t.south;
    c.WALLS.west = t.west;
    c.WALLS.east = t.east;
    SUMDATA(dev, caseView(c));
    auto at = [&](float x, float y) {
      for (const GItem& it : texts())
        if (near(it.x0, x) && near(it.y0, y)) return it.text;
      return std::string("(none)");
    };
    EXPECT_EQ(at(5.5F, 7.45F), t.northSays) << t.northSays;
    EXPECT_EQ(at(5.5F, 2.05F), t.southSays) << t.northSays;
    float w = 0;
    GTEXTW(w, t.westSays);
    const float westWall = c.WALLS.west.velocity != 0 ? 0.075F : 0.025F;
    EXPECT_EQ(at(1.5F - westWall - 0.2F - 0.2F * w, 4.65F), t.westSays) << t.northSays;
    const float eastWall = c.WALLS.east.velocity != 0 ? 0.075F : 0.025F;
    EXPECT_EQ(at(9.5F + eastWall + 0.2F, 4.65F), t.eastSays) << t.northSays;
    std::vector<std::string> moving;
    for (const GItem& it : texts())
      if (it.text.find("Moving") != std::string::npos || it.text == "Up" || it.text == "Down") moving.push_back(it.text);
    EXPECT_EQ(moving, std::vector<std::string>(t.moving.begin(), t.moving.end())) << t.northSays;
    EXPECT_EQ(cellAt(1, 2), std::string("CASE: ") + t.title);
    EXPECT_TRUE(textsSaying("g").empty());
  }
  // Gravity along +x: the arrow's shaft points that way, "g" behind its tail.
  c.GRAVX = 1;
  c.GRAVY = 0;
  SUMDATA(dev, caseView(c));
  EXPECT_EQ(textsSaying("g").size(), 1U);
  EXPECT_EQ(select([](const GItem& l) {
              return l.kind == GItem::LINE && near(l.y0, l.y1) && near(l.x1 - l.x0, 0.8F) && near(l.y0, 2.25F + 3.5F);
            }).size(),
            1U);
}

TEST_F(Sketch, MarkersOnTheirNodesEvenWhenTheySharePlace) {
  SUMDATA(dev, caseView(c));
  auto discs = select([](const GItem& it) { return it.kind == GItem::DISC; });
  ASSERT_EQ(discs.size(), 2U);
  // Node (2, 2) at (0.25, 0.5): drawn at (1.0, 2.5) from the origin.
  EXPECT_EQ(describeItem(discs[0]), "DISC 15 2.500 4.750 0.035");
  EXPECT_EQ(describeItem(discs[1]), "DISC 15 8.500 4.750 0.035");
  auto monitor = textsSaying("Monitor");
  ASSERT_EQ(monitor.size(), 1U);
  float w = 0;
  GTEXTW(w, "Monitor");
  EXPECT_NEAR(monitor[0].x0 + 0.1F * w, 2.5F, 1e-5);  // centred under it
  EXPECT_NEAR(monitor[0].y0, 4.75F - 0.235F, 1e-5);

  c.IPREF = c.IMON;
  c.JPREF = c.JMON;
  SUMDATA(dev, caseView(c));
  discs = select([](const GItem& it) { return it.kind == GItem::DISC; });
  ASSERT_EQ(discs.size(), 2U);
  EXPECT_EQ(describeItem(discs[0]), describeItem(discs[1]));
  EXPECT_EQ(textsSaying("Monitor").size(), 1U);
  EXPECT_EQ(textsSaying("Fixed Pressure").size(), 1U);
}

TEST_F(Sketch, ProblemValuesInTheTextRows) {
  SUMDATA(dev, caseView(c));
  EXPECT_EQ(cellAt(19, 2), "Cavity Width    : 0.20E+01 m       ");
  EXPECT_EQ(cellAt(19, 43), "Cavity Height   : 0.10E+01 m       ");
  EXPECT_EQ(cellAt(20, 2), "Top Velocity    : 0.10E+01 m/s     ");
  EXPECT_EQ(cellAt(20, 43), "Reynolds Number : 0.10E+03         ");
  EXPECT_EQ(cellAt(21, 2), "Grashoff Number : 0.10E+06         ");
  EXPECT_EQ(cellAt(21, 43), "Raleigh  Number : 0.71E+05         ");
  EXPECT_EQ(cellAt(1, 2), "CASE: Mixed convection in a rectangular cavity");
  EXPECT_EQ(cellAt(24, 45), "(none)");  // the key prompt is the problem menu's
  for (const GItem& cell : cells()) EXPECT_EQ(cell.color, ICOLTL) << cell.text;
}

TEST_F(Sketch, ALidMovingTowardsMinusXPointsThatWayAndKeepsItsSign) {
  c.UTOP = c.WALLS.north.velocity = -2.5F;
  SUMDATA(dev, caseView(c));
  EXPECT_TRUE(textsSaying("Moving -->").empty());
  auto moving = textsSaying("<-- Moving");
  ASSERT_EQ(moving.size(), 1U);
  EXPECT_FLOAT_EQ(moving[0].x0, 1.5F);  // from the lid's left end
  EXPECT_EQ(cellAt(20, 2), "Top Velocity    : -0.25E+01 m/s    ");
}

}  // namespace
}  // namespace kav
