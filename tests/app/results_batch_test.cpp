// The batch options for results: written only when asked, after the solve, each file
// on its own; refused before anything runs when malformed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

// Runs the program in batch mode inside a scratch folder and judges it from outside, by its exit
// status, its error text and the files it leaves. A test first writes PROB.INP through the
// fixture, then starts the program there with its options, then reads the results back. The folder
// is the only state shared between those steps, and googletest builds a new fixture for each test,
// so no output carries over from one test to another.
class BatchResults : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  // Each edit pairs a line number of the example file with its new text: {19, "10"} sets NPTX to
  // 10. With no edits the example stays as it is.
  void problem(const std::vector<std::pair<int, std::string>>& edits = {}) {
    test::writeLines(dir.path() / "PROB.INP", test::editedExample("lid-driven", edits));
  }
};

TEST_F(BatchResults, EveryResultFileComesFromOneRunAndTheSolveEndIsInTheSummary) {
  problem({{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {51, "7"}});
  const test::RunResult r = test::runKavitron(
      dir.path(),
      "--batch --quiet --summary run.json --vtk run.vtr --csv centreline=c.csv --csv history=h.csv "
      "--csv field=f.csv --plot residuals=r.png --plot centreline=c.svg");
  // Status 3 means the solve ended without converging; the result files are still written.
  EXPECT_EQ(r.status, 3) << r.err;
  const nlohmann::json j = nlohmann::json::parse(test::readFile(dir.path() / "run.json"));
  EXPECT_EQ(j["outcome"]["status"], "iteration_limit");
  EXPECT_EQ(j["outcome"]["exit_status"], 3);
  EXPECT_EQ(j["outcome"]["iterations"], 7);
  EXPECT_GT(j["outcome"]["wall_time_s"].get<double>(), 0.0);
  EXPECT_EQ(test::readFile(dir.path() / "run.vtr").rfind("<?xml", 0), 0U);
  EXPECT_EQ(test::readFile(dir.path() / "c.csv").rfind("profile,x,y,value\n", 0), 0U);
  const std::string h = test::readFile(dir.path() / "h.csv");
  // One header line plus one row for each of the 7 iterations, so 8 newlines, the last row ending
  // in one too.
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1 + 7);
  EXPECT_EQ(test::readFile(dir.path() / "f.csv").rfind("x,y,u,v,p,T,psi,vorticity\n", 0), 0U);
  // The first byte of a PNG signature is not text, so the comparison starts at the second.
  EXPECT_EQ(test::readFile(dir.path() / "r.png").substr(1, 3), "PNG");
  EXPECT_NE(test::readFile(dir.path() / "c.svg").find("<svg"), std::string::npos);
}

// The PNG's width and height from its header.
std::pair<int, int> pngSize(const std::string& png) {
  // Joins four bytes, highest first. The casts matter where char is signed: 1000 is stored as 0,
  // 0, 3, 232, and 232 would otherwise turn negative and spoil the sum 3 * 256 + 232.
  auto be = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  // Width and height follow the 8-byte signature and the first chunk's 4-byte length and 4-byte
  // type, hence offsets 16 and 20. The string must hold at least 24 bytes, as indexing does not
  // check.
  return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

// The graphs are report pictures of the size asked for (white page, real text in the
// SVG); the screen style keeps the plotting device's black page and its proportions.
TEST_F(BatchResults, TheGraphsTakeTheReportStyleAndSizeOrTheScreens) {
  problem({{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {51, "7"}});
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --plot-size 1000x800 --plot residuals=r.png "
                                          "--plot centreline=c.png --plot centreline=c.svg")
                .status,
            3);
  EXPECT_EQ(pngSize(test::readFile(dir.path() / "r.png")), std::make_pair(1000, 800));
  EXPECT_EQ(pngSize(test::readFile(dir.path() / "c.png")), std::make_pair(1000, 800));
  const std::string svg = test::readFile(dir.path() / "c.svg");
  EXPECT_NE(svg.find(">Centre lines<"), std::string::npos);
  EXPECT_NE(svg.find(">computed<"), std::string::npos);
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --plot-style screen --plot residuals=s.png").status, 3);
  const std::pair<int, int> screen = pngSize(test::readFile(dir.path() / "s.png"));
  // Cross-multiplying compares the proportions exactly in integers, whatever the resolution: 1100
  // x 850 would give 93500 on both sides.
  EXPECT_EQ(screen.first * 85, screen.second * 110);  // the 11 x 8.5 page
}

// A relaxation factor of 1.5 on U makes the run blow up within a few iterations: the
// summary still comes, and says so.
TEST_F(BatchResults, ADivergedRunIsSaidInTheSummary) {
  problem({{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {64, "1.5"}});
  const test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --summary run.json");
  EXPECT_EQ(r.status, 3) << r.err;
  const nlohmann::json j = nlohmann::json::parse(test::readFile(dir.path() / "run.json"));
  EXPECT_EQ(j["outcome"]["status"], "diverged");
  EXPECT_EQ(j["outcome"]["exit_status"], 3);
  // Ending this early shows that the divergence itself stopped the run.
  EXPECT_LT(j["outcome"]["iterations"].get<int>(), 10);
}

TEST_F(BatchResults, NothingIsWrittenWhenTheRunFailsBeforeSolving) {
  problem({{19, "abc"}});
  const test::RunResult r = test::runKavitron(dir.path(), "--batch --summary run.json --vtk run.vtr --csv field=f.csv");
  EXPECT_EQ(r.status, 1);
  // Comparing the whole listing also rules out the report files, not just the three requested
  // ones.
  EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
}

// A result that cannot be written is found before the solve: the first is named and
// nothing runs or is written. (Failures after the solve, a full disk, are each named
// and keep none of the others back: the fault tests.)
TEST_F(BatchResults, AFileThatCannotBeWrittenIsRefusedBeforeTheSolve) {
  problem({{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {51, "3"}});
  const test::RunResult r =
      test::runKavitron(dir.path(), "--batch --quiet --summary nowhere/run.json --csv field=f.csv --vtk none/x.vtr");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: --summary nowhere/run.json: No such file or directory\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
}

TEST_F(BatchResults, MalformedRequestsAreRefusedBeforeAnythingRuns) {
  problem();
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--batch --csv fields=f.csv", "--csv needs KIND=FILE with KIND one of centreline, history or field"},
      {"--batch --csv field", "--csv needs KIND=FILE"},
      {"--batch --csv field=", "--csv needs KIND=FILE"},
      {"--batch --summary", "option --summary needs a value"},
      {"--vtk x.vtr", "go with --batch"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = test::runKavitron(dir.path(), c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    EXPECT_FALSE(fs::exists(dir.path() / "RESULT.")) << c.args;
  }
}

}  // namespace
}  // namespace kav
