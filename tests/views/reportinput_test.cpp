// What the report's sketch is handed of a case: each wall's label and whether it moves,
// and gravity's way; a problem file's case as it has always been drawn.
#include "views/reportinput.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flowstate.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

TEST(ReportSketchInput, EachWallSaysWhatItIs) {
  const struct {
    const char* example;
    std::vector<std::string> sets;
    std::vector<std::string> labels;  // north, south, west, east
    std::vector<bool> moves;
    float gx, gy;
  } cases[] = {
      {"mixed-convection", {}, {"hot lid, moving \u2192", "cold wall", "", "side walls insulated"},
       {true, false, false, false}, 0, -1},
      {"mixed-convection", {"UTOP=-1", "TTOP=0", "TBOT=1"}, {"cold lid, moving \u2190", "hot wall", "", "side walls insulated"},
       {true, false, false, false}, 0, -1},
      {"axisymmetric", {}, {"hot lid, moving \u2192", "axis", "", "side walls insulated"}, {true, false, false, false}, 0, -1},
      {"mixed-convection",
       {"UTOP=0", "walls.north.heat_flux=0", "walls.south.heat_flux=-1", "walls.west.temperature=1",
        "walls.west.velocity=-1", "walls.east.temperature=0", "walls.east.velocity=2", "gravity.angle=0"},
       {"insulated wall", "cooled wall", "hot wall, moving \u2193", "cold wall, moving \u2191"},
       {false, false, true, true}, 1, 0},
      {"mixed-convection", {"gravity.angle=180"}, {"hot wall, moving \u2192", "cold wall", "insulated wall", "insulated wall"},
       {true, false, false, false}, -1, 0},
  };
  for (const auto& t : cases) {
    FlowCase c;
    test::loadExample(c, t.example, {}, t.sets);
    const SketchInput s = sketchInput(c);
    EXPECT_EQ((std::vector<std::string>{s.north, s.south, s.west, s.east}), t.labels) << t.sets.size();
    EXPECT_EQ((std::vector<bool>{s.northMoves, s.southMoves, s.westMoves, s.eastMoves}), t.moves) << t.sets.size();
    EXPECT_EQ(s.gravityX, t.gx);
    EXPECT_EQ(s.gravityY, t.gy);
  }
}

}  // namespace
}  // namespace kav
