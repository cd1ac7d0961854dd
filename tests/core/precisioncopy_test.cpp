// The case widened to double and narrowed back is the case it was: every file written
// from it comes out byte for byte the same.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/flowstate.hpp"
#include "core/precisioncopy.hpp"
#include "files/csvfile.hpp"
#include "files/datafile.hpp"
#include "files/fieldfile.hpp"
#include "files/summary.hpp"
#include "files/vtkfile.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

TEST(PrecisionCopy, NarrowedWideCaseWritesTheSameFiles) {
  test::ScratchDir dir;
  FlowCase c;
  test::loadExample(c, "mixed-convection", {{51, "20"}});  // writes the .VEL, .PRS and .TMP files
  c.HISTORY.enabled = true;
  const SolveEnd end = test::solve(c);
  const std::vector<std::string> names = {"F.SAV", "S.json", "F.vtr", "field.csv", "history.csv", "MIXED.VEL",
                                          "MIXED.PRS", "MIXED.TMP"};
  auto written = [&](const FlowCase& f) {
    OUTFIELD(f, "F.SAV");
    writeSummary(f, RunOutcome{end, 3, 0.0}, "S.json");
    writeVtk(f, "F.vtr");
    writeCsv(f, CsvKind::Field, "field.csv");
    writeCsv(f, CsvKind::History, "history.csv");
    OUTDATA(f, RunIO{});
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back(test::readFile(name));
    return files;
  };
  const std::vector<std::string> before = written(c);
  const FlowCase back = narrowed(widened(c));
  const std::vector<std::string> after = written(back);
  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_FALSE(before[k].empty()) << names[k];
    EXPECT_EQ(after[k], before[k]) << names[k];
  }
}

// Each wall's velocity and condition, in double and back.
TEST(PrecisionCopy, WallsCrossBothWays) {
  FlowCase c;
  c.WALLS = {{0.5F, Thermal::Temperature, 1.25F},
             {-0.75F, Thermal::HeatFlux, 3.0F},
             {1.5F, Thermal::HeatFlux, -2.0F},
             {2.0F, Thermal::Temperature, 0.125F}};
  const FlowCaseD wide = widened(c);
  const FlowCase back = narrowed(wide);
  using WallsD = BasicWalls<double>;
  for (auto [w, wd] : {std::pair{&Walls::west, &WallsD::west}, {&Walls::east, &WallsD::east},
                       {&Walls::south, &WallsD::south}, {&Walls::north, &WallsD::north}}) {
    const Wall& a = c.WALLS.*w;
    const BasicWall<double>& d = wide.WALLS.*wd;
    const Wall& b = back.WALLS.*w;
    EXPECT_EQ(d.velocity, a.velocity);
    EXPECT_EQ(d.thermal, a.thermal);
    EXPECT_EQ(d.value, a.value);
    EXPECT_EQ(b.velocity, a.velocity);
    EXPECT_EQ(b.thermal, a.thermal);
    EXPECT_EQ(b.value, a.value);
  }
}

// Between two double-precision solves the float case is the double run rounded; what
// was changed in it since (a solution parameter, a switch) is taken into the double
// case, and every other value stays the double one, unrounded.
TEST(PrecisionCopy, ChangesOfTheFloatCaseAreCarriedIntoTheDoubleRun) {
  const test::ScratchDir dir;
  FlowCase c;
  test::loadExample(c, "lid-driven", {{51, "3"}});
  test::solve(c);
  FlowCaseD wide = widened(c);
  // As a double solve leaves them: values no float holds.
  wide.UVEL(5, 7) = 0.1;
  wide.RESU = 1.0 / 3.0;
  wide.TIMEV = 0.7;
  c = narrowed(wide);
  c.URFU = 0.25F;         // changed
  c.PRESS(4, 4) = 2.0F;   // changed
  c.MAXIT = 17;           // changed
  c.INCALT = !c.INCALT;   // changed
  c.IMON = 3;             // changed
  carryChanges(wide, c);
  EXPECT_EQ(wide.UVEL(5, 7), 0.1);
  EXPECT_EQ(wide.RESU, 1.0 / 3.0);
  EXPECT_EQ(wide.TIMEV, 0.7);
  EXPECT_EQ(wide.URFU, 0.25);
  EXPECT_EQ(wide.PRESS(4, 4), 2.0);
  EXPECT_EQ(wide.MAXIT, 17);
  EXPECT_EQ(wide.INCALT, c.INCALT);
  EXPECT_EQ(wide.IMON, 3);
  // Nothing changed: the double run is left exactly as it was.
  const FlowCaseD before = wide;
  carryChanges(wide, narrowed(wide));
  for (int J = 1; J <= c.NPTY; ++J)
    for (int I = 1; I <= c.NPTX; ++I) ASSERT_EQ(wide.UVEL(I, J), before.UVEL(I, J)) << I << "," << J;
  EXPECT_EQ(wide.RESU, before.RESU);
}

}  // namespace
}  // namespace kav
