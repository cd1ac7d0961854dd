// Settings by name on the real binary: --set gives the bytes of the edited file, and a
// bad setting is one line, status 1, nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

// The runs compared with one another share these options, so a difference in their files can come
// only from the problem. Both exports name X.DAT, yet X.U and X.TMP are expected: each variable
// brings its own extension, and neither export overwrites the other.
constexpr const char* kOutputs = "--batch --quiet --save OUT.SAV --export U=X.DAT --export T=X.DAT";

// Every file of the folder but the problem file, by name.
std::vector<std::pair<std::string, std::string>> outputs(const fs::path& dir) {
  // The pairs are compared as ordered vectors, so a missing or extra file fails the test just as
  // changed contents do. PROB.INP is left out because the folders hold different ones on purpose.
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : test::listFolder(dir))
    if (name != "PROB.INP") files.emplace_back(name, test::readFile(dir / name));
  return files;
}

TEST(SettingsBatch, SetGivesTheBytesOfTheEditedFile) {
  test::ScratchDir dir;
  // Each run has its own folder, since both write files of the same names.
  const fs::path a = dir.path() / "edited", b = dir.path() / "set";
  fs::create_directory(a);
  fs::create_directory(b);
  test::writeLines(a / "PROB.INP", test::editedExample("mixed-convection", {{44, "400"}, {46, "2.5E4"}, {19, "30"}}));
  test::writeLines(b / "PROB.INP", test::exampleLines("mixed-convection"));
  const test::RunResult edited = test::runKavitron(a, kOutputs);
  const test::RunResult set =
      test::runKavitron(b, std::string(kOutputs) + " --set RENUM=400 --set GRNUM=2.5E4 --set nptx=30");
  // Both runs must succeed before comparing, as two that failed alike could leave equal folders.
  ASSERT_EQ(edited.status, 0) << edited.err;
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.out, edited.out);
  EXPECT_EQ(outputs(b), outputs(a));
  // Equal folders could both lack a file, so the expected names are looked for as well.
  const std::vector<std::string> written = test::listFolder(b);
  for (const char* name : {"MIXED.", "OUT.SAV", "X.U", "X.TMP"})
    EXPECT_NE(std::find(written.begin(), written.end(), name), written.end()) << name;
}

// PROB.INP, the case file written from it, and that file read with --set: one problem,
// one set of bytes.
TEST(SettingsBatch, ACaseWrittenFromTheProblemFileSolvesToItsBytes) {
  test::ScratchDir dir;
  const fs::path a = dir.path() / "file", b = dir.path() / "case", c = dir.path() / "set";
  for (const fs::path& p : {a, b, c}) fs::create_directory(p);
  test::writeLines(a / "PROB.INP", test::editedExample("mixed-convection", {{44, "250"}}));
  test::writeLines(b / "PROB.INP", test::exampleLines("mixed-convection"));
  // This run only writes the case file and ends, so RENUM=250 has to reach the solve below through
  // mixed.toml.
  ASSERT_EQ(test::runKavitron(b, "--set RENUM=250 --write-case mixed.toml").status, 0);
  // With PROB.INP gone, the solve in this folder has nothing but the case file to read. Folder c
  // never had one.
  fs::remove(b / "PROB.INP");
  fs::copy(b / "mixed.toml", c / "mixed.toml");
  const test::RunResult file = test::runKavitron(a, kOutputs);
  const test::RunResult fromCase = test::runKavitron(b, std::string(kOutputs) + " --case mixed.toml");
  // The case already holds 250, so setting it again must change nothing.
  const test::RunResult set = test::runKavitron(c, std::string(kOutputs) + " --case mixed.toml --set RENUM=250");
  ASSERT_EQ(file.status, 0) << file.err;
  EXPECT_EQ(fromCase.status, 0) << fromCase.err;
  EXPECT_EQ(set.status, 0) << set.err;
  // The list is taken by value, so erasing works on a copy. mixed.toml is an input that folder a
  // does not have.
  auto without = [](std::vector<std::pair<std::string, std::string>> files, const char* name) {
    std::erase_if(files, [&](const auto& f) { return f.first == name; });
    return files;
  };
  EXPECT_EQ(without(outputs(b), "mixed.toml"), outputs(a));
  EXPECT_EQ(without(outputs(c), "mixed.toml"), outputs(a));
}

// The example as shipped is what --write-case writes of it, and it runs (here on a
// coarser grid) to a summary that says what heat goes through its walls.
TEST(SettingsBatch, TheNaturalConvectionExample) {
  test::ScratchDir dir;
  const fs::path example = fs::path(KAV_SOURCE_DIR) / "examples" / "natural-convection.toml";
  fs::copy(example, dir.path() / "nc.toml");
  // Reading and writing the same name is allowed here because nc.toml is already a case file.
  ASSERT_EQ(test::runKavitron(dir.path(), "--case nc.toml --write-case nc.toml").status, 0);
  EXPECT_EQ(test::readFile(dir.path() / "nc.toml"), test::readFile(example));
  // 34 points make 32 cells each way. The monitor node moves along with the grid, as it must lie
  // from 2 to 33.
  const test::RunResult r = test::runKavitron(
      dir.path(), "--batch --quiet --case nc.toml --set NPTX=34 --set NPTY=34 --set IMON=17 --set JMON=17 "
                  "--grid uniform --scheme quick --summary s.json");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json q = nlohmann::json::parse(test::readFile(dir.path() / "s.json"))["quantities"];
  EXPECT_NEAR(q["Nu_hot"].get<double>(), 4.52, 0.1);  // Hortmann et al.: 4.52164
  // In a steady state the heat that enters at the hot wall leaves at the cold one, so the two
  // differ only by what convergence leaves.
  EXPECT_NEAR(q["Nu_cold"].get<double>(), q["Nu_hot"].get<double>(), 3e-3);  // converged to 1E-5
  EXPECT_NEAR(q["u_max"].get<double>(), 34.7, 1.0);
  EXPECT_NEAR(q["v_max"].get<double>(), 68.6, 4.0);  // 32 x 32 cells: 66.2
  EXPECT_LT(q["psi_centre"].get<double>(), 0.0);
  // q is const, so operator[] cannot insert a missing key, which would then read as null.
  EXPECT_TRUE(q["Nu_lid"].is_null());
  EXPECT_EQ(test::readFile(dir.path() / "NATURAL.").find("Infinity"), std::string::npos);
}

// The report's heading says what the case is, and a case beyond the problem file's
// lists every wall; a second run writes over the report it left.
TEST(SettingsBatch, TheReportSaysWhatTheCaseIs) {
  const struct {
    const char* sets;
    const char* heading;
    const char* line;  // the first value line, or one that must be there
  } cases[] = {
      {"", "MIXED CONVECTION CAVITY", "               UTOP                              :  1.000E+00"},
      {"--set walls.west.temperature=0.5", "MIXED CONVECTION CAVITY", "WEST WALL TEMPERATURE             :  5.000E-01"},
      {"--set walls.north.heat_flux=0", "MIXED CONVECTION CAVITY", "NORTH WALL HEAT FLUX              :  0.000E+00"},
      {"--set gravity.angle=0", "MIXED CONVECTION CAVITY", "GRAVITY ANGLE (DEGREES)           :  0.000E+00"},
      {"--set GRNUM=0 --set walls.south.velocity=-1", "WALL-DRIVEN CAVITY", "SOUTH WALL VELOCITY               : -1.000E+00"},
      {"--set UTOP=0 --set RAYLEIGH=1e3", "NATURAL CONVECTION CAVITY", "NORTH WALL VELOCITY               :  0.000E+00"},
  };
  for (const auto& c : cases) {
    test::ScratchDir dir;
    test::writeLines(dir.path() / "PROB.INP", test::exampleLines("mixed-convection"));
    for (int run = 0; run < 2; ++run) {
      // One iteration is enough for a report, and stopping at that limit gives status 3.
      const test::RunResult r =
          test::runKavitron(dir.path(), std::string("--batch --quiet --set MAXIT=1 ") + c.sets);
      EXPECT_EQ(r.status, 3) << c.sets << r.err;
    }
    // The report is still called MIXED. when its heading says natural convection: the settings
    // change the heading, not the file name.
    const std::string report = test::readFile(dir.path() / "MIXED.");
    // The match starts at the first byte: 20 blanks, the heading and three CR LF pairs, so 20 + 23
    // + 6 = 49 characters for MIXED CONVECTION CAVITY.
    EXPECT_EQ(report.substr(0, 20 + std::string(c.heading).size() + 6),
              std::string(20, ' ') + c.heading + "\r\n\r\n\r\n")
        << c.sets;
    EXPECT_NE(report.find(c.line), std::string::npos) << c.sets;
    // TOP TEMPERATURE belongs to the plain report, so it must be there for the empty settings and
    // absent for the others.
    EXPECT_EQ(report.find("TOP TEMPERATURE") == std::string::npos, *c.sets != '\0') << c.sets;
  }
}

TEST(SettingsBatch, WriteCaseRefusesWhatItMustNotWriteOver) {
  // The cases share one folder, which works only because each refusal leaves it as it was; that is
  // checked after each run.
  test::ScratchDir dir;
  test::writeLines(dir.path() / "PROB.INP", test::exampleLines("lid-driven"));
  test::writeLines(dir.path() / "notes.txt", {"mine"});
  const struct {
    const char* args;
    int status;
    const char* err;
  } cases[] = {
      {"--write-case PROB.INP", 1, "kavitron: PROB.INP: is the problem file; the case file is not written over it\n"},
      {"--write-case notes.txt", 1, "kavitron: notes.txt: exists and is not a case file; it is left as it is\n"},
      {"--write-case c.toml --set RENUM=0", 1, "kavitron: --set: RENUM: the Reynolds number must be above 0\n"},
      {"--write-case c.toml --case none.toml", 1, "kavitron: none.toml: No such file or directory\n"},
      {"--write-case c.toml --batch", 2,
       "kavitron: --write-case writes the problem and ends; it does not go with --batch\n"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = test::runKavitron(dir.path(), c.args);
    // Status 2 is for options that do not go together, 1 for a request that is understood but
    // refused.
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err) << c.args;
    EXPECT_EQ(test::listFolder(dir.path()), (std::vector<std::string>{"PROB.INP", "notes.txt"})) << c.args;
    EXPECT_EQ(test::readFile(dir.path() / "notes.txt"), "mine\n");
  }
}

TEST(SettingsBatch, ABadSettingIsOneLineStatusOneAndWritesNothing) {
  test::ScratchDir dir;
  // The bare name relies on the scratch folder being the current one; the listing below expects
  // the file there.
  test::writeLines("PROB.INP", test::exampleLines("lid-driven"));
  // A setting can be good by itself and still spoil another value: NPTY=8 leaves JMON only 2 to 7,
  // so the message names JMON and its line. NPTX=49 is one above the largest grid of 48.
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"--set RENUMM=400", "kavitron: --set: unknown setting RENUMM (did you mean RENUM?)\n"},
      {"--set PRANDL=-0.7", "kavitron: --set: PRANDL: the Prandtl number must be above 0\n"},
      {"--set NPTY=8", "kavitron: PROB.INP: line 108: JMON: the node must lie inside the cavity (2 to NPTY-1)\n"},
      {"--set NPTX=49", "kavitron: Grid points in X is larger than MAX allowed.\n"},
  };
  for (const auto& c : cases) {
    // Every kind of output is asked for, so a file opened before the settings are checked would
    // show in the listing.
    const test::RunResult r = test::runKavitron(dir.path(), std::string(kOutputs) + " --summary s.json " + c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err) << c.args;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"}) << c.args;
  }
}

}  // namespace
}  // namespace kav
