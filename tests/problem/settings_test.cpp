// The settings by name: one table for the problem file, --set and the case files; a
// value given on the command line is read and checked as the file's line would be,
// after every source is in.
#include "problem/settings.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "problem/input.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

ProblemSettings example(const std::string& name, const std::vector<std::pair<int, std::string>>& edits = {}) {
  return test::exampleSettings(name, edits);
}

// The FileError text of the checks, or "(no error)".
std::string refusal(const ProblemSettings& s) {
  try {
    checkSettings(s);
  } catch (const FileError& e) {
    return e.what();
  }
  return "(no error)";
}

std::string assignmentRefusal(ProblemSettings s, const std::vector<std::string>& sets) {
  try {
    applyAssignments(s, sets);
    checkSettings(s);
  } catch (const FileError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(Settings, EveryNameAndEveryTableKeyIsFoundAndNoTwoAreAlike) {
  std::set<std::string> names, keys;
  for (int k = 0; k < settingCount(); ++k) {
    const Setting& s = setting(k);
    EXPECT_TRUE(names.insert(std::string(s.name)).second) << s.name;
    const std::string dotted = std::string(s.table) + "." + std::string(s.key);
    EXPECT_TRUE(keys.insert(dotted).second) << dotted;
    EXPECT_EQ(findSetting(s.name), k) << s.name;
    EXPECT_EQ(findSetting(dotted), k) << dotted;
    EXPECT_FALSE(s.label.empty()) << s.name;
    EXPECT_LE(s.label.size(), 76U) << s.name;  // a comment line of 78 columns in a case file
  }
  EXPECT_EQ(findSetting("renum"), findSetting("RENUM"));
  EXPECT_EQ(findSetting("Fluid.Renum"), findSetting("RENUM"));
  EXPECT_FALSE(findSetting("RENUMM"));
  EXPECT_FALSE(findSetting("fluid.NPTX"));  // a key of another table
}

TEST(Settings, TheNearestNameIsSuggested) {
  const struct {
    const char* typed;
    const char* nearest;
  } cases[] = {{"RENUMM", "RENUM"}, {"renun", "RENUM"}, {"PRANDTL", "PRANDL"}, {"NPTZ", "NPTX"}, {"SORMX", "SORMAX"}};
  for (const auto& c : cases) EXPECT_EQ(setting(nearestSetting(c.typed)).name, c.nearest) << c.typed;
}

// --set RENUM=400 is the file's line 44 holding 400: the very float, from the very reader.
TEST(Settings, AnAssignmentReadsAsTheFileLineReads) {
  for (const char* text : {"400", "0.71", "1.0D2", "+3.3333333E-1", "1e-7"}) {
    ProblemSettings set = example("lid-driven");
    applyAssignments(set, {std::string("RENUM=") + text});
    const ProblemSettings edited = example("lid-driven", {{44, text}});
    EXPECT_EQ(std::get<float>(settingValue(set.values, *findSetting("RENUM"))),
              std::get<float>(settingValue(edited.values, *findSetting("RENUM"))))
        << text;
  }
  ProblemSettings s = example("lid-driven");
  applyAssignments(s, {"nptx=20", "STEADY=.F.", "REPFIL=RUN2.", "grid.NPTY=30"});
  EXPECT_EQ(s.values.NPTX, 20);
  EXPECT_EQ(s.values.NPTY, 30);
  EXPECT_FALSE(s.values.STEADY);
  EXPECT_EQ(s.values.REPFIL, "RUN2.");
  const Origin& o = s.origins[static_cast<std::size_t>(*findSetting("NPTX"))];
  EXPECT_EQ(o.file, "");
  EXPECT_EQ(o.key, "NPTX");  // as the table spells it, whatever was typed
  EXPECT_EQ(o.source, 2);    // after the file
}

TEST(Settings, BadAssignmentsAreRefusedNamingTheSetting) {
  const struct {
    std::vector<std::string> sets;
    const char* want;
  } cases[] = {
      {{"RENUMM=400"}, "--set: unknown setting RENUMM (did you mean RENUM?)"},
      {{"RENUM"}, "--set: expected NAME=VALUE, found \"RENUM\""},
      {{"RENUM=abc"}, "--set: expected a real number for RENUM, found \"abc\""},
      {{"RENUM="}, "--set: expected a real number for RENUM, found \"\""},
      {{"RENUM=400 5"}, "--set: expected a real number for RENUM, found \"400 5\""},
      {{"NPTX=22.0"}, "--set: expected an integer for NPTX, found \"22.0\""},
      {{"AXISYM=YES"}, "--set: expected a logical value (T or F) for AXISYM, found \"YES\""},
      {{"REPFIL=ABCDEFGHIJKLM"}, "--set: REPFIL: a name has at most 12 characters, found \"ABCDEFGHIJKLM\""},
      {{"RENUM=0"}, "--set: RENUM: the Reynolds number must be above 0"},
      {{"IMON=48"}, "--set: IMON: the node must lie inside the cavity (2 to NPTX-1)"},
      // Checks relate the values as every source left them: the file's monitoring node
      // no longer fits the grid the command line gave.
      {{"NPTX=10"}, "PROB.INP: line 106: IMON: the node must lie inside the cavity (2 to NPTX-1)"},
      {{"STEADY=F", "DTSTEP=0"}, "--set: DTSTEP: the time step of a time-marching problem must be above 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(assignmentRefusal(example("lid-driven"), c.sets), c.want) << c.sets.front();
}

// A value the file has wrong is the command line's to put right, and the last word wins.
TEST(Settings, TheCommandLineComesAfterTheFile) {
  ProblemSettings bad = example("lid-driven", {{44, "0"}});
  EXPECT_EQ(refusal(bad), "PROB.INP: line 44: RENUM: the Reynolds number must be above 0");
  applyAssignments(bad, {"RENUM=50", "RENUM=400"});
  EXPECT_EQ(refusal(bad), "(no error)");
  EXPECT_EQ(bad.values.RENUM, 400.0F);

  FlowCase c;
  applySettings(c, bad);
  EXPECT_EQ(c.RENUM, 400.0F);
  EXPECT_FLOAT_EQ(c.VISREF, 1.0F / 400.0F);
}

// A wall holds a temperature or lets a heat flux through, whichever the later source
// gave: the problem file's TTOP gives way to --set walls.north.heat_flux.
TEST(Settings, EachWallHasTheThermalConditionTheLastSourceGave) {
  ProblemSettings s = example("mixed-convection");
  applyAssignments(s, {"walls.north.heat_flux=0.5", "walls.west.temperature=2", "walls.east.velocity=-0.25",
                       "walls.south.velocity=0.5"});
  ASSERT_EQ(refusal(s), "(no error)");
  FlowCase c;
  applySettings(c, s);
  EXPECT_EQ(c.WALLS.north.thermal, Thermal::HeatFlux);
  EXPECT_EQ(c.WALLS.north.value, 0.5F);
  EXPECT_EQ(c.WALLS.north.velocity, 1.0F);
  EXPECT_EQ(c.WALLS.south.thermal, Thermal::Temperature);
  EXPECT_EQ(c.WALLS.south.value, 0.0F);
  EXPECT_EQ(c.WALLS.south.velocity, 0.5F);
  EXPECT_EQ(c.WALLS.west.thermal, Thermal::Temperature);
  EXPECT_EQ(c.WALLS.west.value, 2.0F);
  EXPECT_EQ(c.WALLS.east.thermal, Thermal::HeatFlux);
  EXPECT_EQ(c.WALLS.east.value, 0.0F);  // insulated, as without a word on it
  EXPECT_EQ(c.WALLS.east.velocity, -0.25F);
  // The lid is the fastest wall: the viscosity keeps RENUM = |UTOP| LBOX / viscosity.
  EXPECT_EQ(c.VISREF, 1.0F / 100.0F);
  for (const char* name : {"walls.north.heat_flux", "walls.west.temperature", "walls.east.heat_flux"})
    EXPECT_TRUE(inForce(s, *findSetting(name))) << name;
  for (const char* name : {"TTOP", "walls.west.heat_flux", "walls.east.temperature"})
    EXPECT_FALSE(inForce(s, *findSetting(name))) << name;
}

TEST(Settings, WallsThatCannotBeAreRefused) {
  const struct {
    std::vector<std::string> sets;
    std::vector<std::pair<int, std::string>> edits;
    const char* want;
  } cases[] = {
      {{"TTOP=2", "walls.north.heat_flux=0"}, {},
       "--set: walls.north.heat_flux: the wall is given a temperature too: it holds a temperature or lets a heat flux "
       "through"},
      {{"walls.west.heat_flux=1", "walls.west.temperature=1"}, {},
       "--set: walls.west.heat_flux: the wall is given a temperature too: it holds a temperature or lets a heat flux "
       "through"},
      {{"walls.south.velocity=1"}, {{17, "T"}},
       "--set: walls.south.velocity: the bottom is the axis when AXISYM is T: it does not move"},
      {{"walls.south.heat_flux=1"}, {{17, "T"}},
       "--set: walls.south.heat_flux: the bottom is the axis when AXISYM is T: no heat goes through it"},
      {{"UTOP=0"}, {}, "--set: UTOP: the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)"},
      {{}, {{10, "0.0"}}, "PROB.INP: line 10: UTOP: the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)"},
      {{"gravity.angle=inf"}, {}, "--set: expected a real number for gravity.angle, found \"inf\""},
      {{"gravity.angle=1e39"}, {}, "--set: expected a real number for gravity.angle, found \"1e39\""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(assignmentRefusal(example("mixed-convection", c.edits), c.sets), c.want) << c.want;
  // Another wall moving, the lid may rest; the insulated axis is no heat flux.
  EXPECT_EQ(assignmentRefusal(example("mixed-convection"), {"UTOP=0", "walls.east.velocity=1"}), "(no error)");
  EXPECT_EQ(assignmentRefusal(example("axisymmetric"), {"walls.south.heat_flux=0"}), "(no error)");
}

// The side-heated cavity of de Vahl Davis from the lid-driven example: the lid at rest,
// a Rayleigh number, hot west and cold east walls, the lid and bottom insulated.
const std::vector<std::string> kSideHeated = {"UTOP=0",
                                              "RAYLEIGH=1e5",
                                              "INCALT=T",
                                              "walls.west.temperature=1",
                                              "walls.east.temperature=0",
                                              "walls.north.heat_flux=0",
                                              "walls.south.heat_flux=0"};

std::vector<std::string> sideHeatedWith(std::vector<std::string> more) {
  std::vector<std::string> sets = kSideHeated;
  sets.insert(sets.end(), more.begin(), more.end());
  return sets;
}

// With no wall moving the velocity scale is alpha/L: the viscosity Pr L, the Reynolds
// number of that scale 1/Pr, GRNUM = RAYLEIGH/PRANDL; RENUM and GRNUM are not used.
TEST(Settings, NoWallMovingScalesTheFlowByAlphaOverL) {
  ProblemSettings s = example("lid-driven", {{6, "2.0"}});
  applyAssignments(s, kSideHeated);
  ASSERT_EQ(refusal(s), "(no error)");
  FlowCase c;
  applySettings(c, s);
  EXPECT_EQ(c.VISREF, 0.71F * 2.0F);
  EXPECT_EQ(c.RENUM, 1.0F / 0.71F);
  EXPECT_EQ(c.RANUM, 1e5F);
  EXPECT_EQ(c.GRNUM, 1e5F / 0.71F);
  for (const char* unused : {"RENUM", "GRNUM"}) EXPECT_FALSE(inForce(s, *findSetting(unused))) << unused;
  EXPECT_TRUE(inForce(s, *findSetting("RAYLEIGH")));
  // With a wall moving, RAYLEIGH is the mixed cavity's Gr Pr.
  ProblemSettings mixed = example("mixed-convection");
  applyAssignments(mixed, {"RAYLEIGH=710"});
  ASSERT_EQ(refusal(mixed), "(no error)");
  applySettings(c, mixed);
  EXPECT_EQ(c.GRNUM, 710.0F / 0.71F);
  EXPECT_EQ(c.VISREF, 1.0F / 100.0F);
  EXPECT_TRUE(inForce(mixed, *findSetting("RENUM")));
}

TEST(Settings, ARayleighNumberNeedsTheEnergyEquationAndHeatedWalls) {
  const struct {
    std::vector<std::string> sets;
    const char* want;
  } cases[] = {
      {sideHeatedWith({"INCALT=F"}), "--set: RAYLEIGH: the buoyancy needs the energy equation, and INCALT is F"},
      {sideHeatedWith({"RAYLEIGH=-1"}), "--set: RAYLEIGH: the Rayleigh number must not be below 0"},
      {sideHeatedWith({"GRNUM=1e4"}), "--set: RAYLEIGH: GRNUM is given too: give GRNUM or RAYLEIGH"},
      {sideHeatedWith({"walls.east.temperature=1"}),
       "--set: RAYLEIGH: with no wall moving the walls must differ in temperature or let heat through"},
      {sideHeatedWith({"PRANDL=-0.71"}), "--set: PRANDL: the Prandtl number must be above 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(assignmentRefusal(example("lid-driven"), c.sets), c.want) << c.want;
  // A heat flux heats too: the lid and the bottom held alike, heat let in at the west.
  EXPECT_EQ(assignmentRefusal(example("lid-driven"), {"UTOP=0", "RAYLEIGH=1e5", "INCALT=T", "TTOP=0",
                                                      "walls.west.heat_flux=1"}),
            "(no error)");
  // A GRNUM given later gives the buoyancy instead; with no wall moving, nothing then
  // drives the flow.
  ProblemSettings s = example("lid-driven");
  applyAssignments(s, kSideHeated);
  applyAssignments(s, {"GRNUM=5"});
  EXPECT_FALSE(inForce(s, *findSetting("RAYLEIGH")));
  EXPECT_EQ(refusal(s),
            "--set: UTOP: the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)");
}

TEST(Settings, GravityPointsExactlyAlongAnAxisAtMultiplesOf90Degrees) {
  const struct {
    const char* angle;
    float gx, gy;
  } cases[] = {{"-90", 0.0F, -1.0F}, {"270", 0.0F, -1.0F}, {"0", 1.0F, 0.0F},   {"180", -1.0F, 0.0F},
               {"-180", -1.0F, 0.0F}, {"450", 0.0F, 1.0F}, {"-720", 1.0F, 0.0F}};
  for (const auto& c : cases) {
    ProblemSettings s = example("lid-driven");
    applyAssignments(s, {std::string("gravity.angle=") + c.angle});
    FlowCase f;
    applySettings(f, s);
    EXPECT_EQ(f.GRAVX, c.gx) << c.angle;
    EXPECT_EQ(f.GRAVY, c.gy) << c.angle;
  }
  ProblemSettings s = example("lid-driven");
  applyAssignments(s, {"gravity.angle=-60"});
  FlowCase f;
  applySettings(f, s);
  EXPECT_FLOAT_EQ(f.GRAVX, 0.5F);
  EXPECT_FLOAT_EQ(f.GRAVY, -0.8660254F);
}

}  // namespace
}  // namespace kav
