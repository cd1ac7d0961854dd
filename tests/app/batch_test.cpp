// The real binary in batch mode: exit statuses, messages, and files written or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

#include "support/scratch.hpp"
#include "views/outputs.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

class BatchTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;

  void problem(const std::string& example, const std::vector<std::pair<int, std::string>>& edits = {}) {
    test::writeLines(dir.path() / "PROB.INP", test::editedExample(example, edits));
  }
};

TEST_F(BatchTest, BadProblemFileGivesOneMessageStatusOneAndWritesNothing) {
  const struct {
    std::vector<std::pair<int, std::string>> edits;
    const char* message;
    const char* args = "--batch";
  } cases[] = {
      {{{19, "abc"}}, "kavitron: PROB.INP: line 19: expected an integer for NPTX, found \"abc\"\n"},
      {{{10, "0"}}, "kavitron: PROB.INP: line 10: UTOP: the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)\n"},
      {{{93, "0"}}, "kavitron: PROB.INP: line 93: LITERP: the sweep count must be at least 1\n"},
      // The stretching factors are checked even where the layout does not use them.
      {{{25, "1"}},
       "kavitron: PROB.INP: line 25: YSTRCH: the stretching factor must be above 1 (for equal cells run with "
       "--grid uniform)\n",
       "--batch --grid uniform"},
      // The program's own three lines, then the grid and the option that holds it.
      {{{19, "49"}},
       "kavitron: Grid points in X is larger than MAX allowed.\n"
       "kavitron: Edit PROB.INP to fix this and re-run KAVITRN.\n"
       "kavitron: Max gridsize : [ 48 x  48]\n"
       "kavitron: the problem has 49 x 48 nodes; this run holds 48 x 48: add --max-nodes 49\n"},
      {{{21, "60"}},
       "kavitron: Grid points in Y is larger than MAX allowed.\n"
       "kavitron: Edit PROB.INP to fix this and re-run KAVITRN.\n"
       "kavitron: Max gridsize : [ 48 x  48]\n"
       "kavitron: the problem has 48 x 60 nodes; this run holds 48 x 48: add --max-nodes 60\n"},
      {{{19, "60"}, {21, "49"}},
       "kavitron: Grid points in X and Y are larger than MAX allowed\n"
       "kavitron: Edit PROB.INP to fix this and re-run KAVITRN.\n"
       "kavitron: Max gridsize : [ 48 x  48]\n"
       "kavitron: the problem has 60 x 49 nodes; this run holds 48 x 48: add --max-nodes 60\n"},
      {{{19, "5000"}},
       "kavitron: Grid points in X is larger than MAX allowed.\n"
       "kavitron: Edit PROB.INP to fix this and re-run KAVITRN.\n"
       "kavitron: Max gridsize : [ 48 x  48]\n"
       "kavitron: the problem has 5000 x 48 nodes; no run holds more than 4098 x 4098\n"},
  };
  for (const auto& c : cases) {
    problem("lid-driven", c.edits);
    test::RunResult r = test::runKavitron(dir.path(), c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
  }
}

TEST_F(BatchTest, MissingProblemFile) {
  test::RunResult r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: PROB.INP: No such file or directory\n");
}

TEST_F(BatchTest, FullGridOf48Passes) {
  problem("mixed-convection", {{51, "2"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet");
  EXPECT_EQ(r.status, 3) << r.err;  // two iterations do not converge
  EXPECT_TRUE(fs::exists(dir.path() / "MIXED."));
}

TEST_F(BatchTest, ConvergedRunExitsZeroAndWritesReportAndDataFiles) {
  problem("lid-driven");
  test::RunResult r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Iteration :"), std::string::npos);
  EXPECT_NE(r.out.find("U-Momentum Residual :"), std::string::npos);
  EXPECT_EQ(r.out.find("WARNING"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir.path() / "RESULT."));
}

// Every example as shipped runs to convergence, every time step of it too.
TEST_F(BatchTest, EveryExampleConverges) {
  for (const char* example : {"lid-driven", "mixed-convection", "time-marching", "axisymmetric"}) {
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    problem(example);
    test::RunResult r = test::runKavitron(dir.path(), "--batch");
    EXPECT_EQ(r.status, 0) << example << r.err;
    EXPECT_EQ(r.out.find("WARNING"), std::string::npos) << example;
  }
}

TEST_F(BatchTest, IterationLimitExitsThreeWithTheWarning) {
  problem("lid-driven", {{51, "3"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("\n*** WARNING ***\nCONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS\n"),
            std::string::npos);
  std::string report = test::readFile(dir.path() / "RESULT.");
  EXPECT_NE(report.find(" CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS\r\n"), std::string::npos);
}

// A run that did not converge says why, after the outcome line's words and in the
// summary; the report keeps its lines. The default path runs to its limit; the
// multigrid one stops at the stall, its status "stalled", exit status 3.
TEST_F(BatchTest, ARunThatDidNotConvergeSaysWhy) {
  problem("lid-driven", {{51, "1500"}, {53, "1.0E-9"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --summary S.json");
  EXPECT_EQ(r.status, 3);
  ASSERT_EQ(r.out.rfind("Stopped at the iteration limit 1500 (largest residual ", 0), 0U) << r.out;
  const std::string why = "): the residual has flattened at single precision's round-off; try --precision double\n";
  EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), why.size())), why) << r.out;
  std::string summary = test::readFile(dir.path() / "S.json");
  EXPECT_NE(summary.find("\"diagnosis\": \"precision_stall\",\n    \"advice\": \"--precision double\","),
            std::string::npos)
      << summary;
  const std::string report = test::readFile(dir.path() / "RESULT.");
  EXPECT_NE(report.find(" CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS\r\n"), std::string::npos);
  EXPECT_EQ(report.find("round-off"), std::string::npos);

  problem("lid-driven", {{19, "130"}, {21, "130"}, {51, "300"}, {53, "1.0E-6"}, {106, "65"}, {108, "65"}});
  fs::remove(dir.path() / "RESULT.VEL");
  r = test::runKavitron(dir.path(), "--max-nodes 130 --grid uniform --multigrid --batch --quiet --summary S.json");
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(fs::exists(dir.path() / "RESULT.VEL"));  // its end-of-run files, as at the limit
  EXPECT_EQ(r.out.rfind("Stopped at iteration ", 0), 0U) << r.out;
  EXPECT_NE(r.out.find("round-off; try --precision double\n"), std::string::npos) << r.out;
  summary = test::readFile(dir.path() / "S.json");
  EXPECT_NE(summary.find("\"status\": \"stalled\",\n    \"exit_status\": 3,"), std::string::npos) << summary;
  EXPECT_NE(summary.find("\"diagnosis\": \"precision_stall\""), std::string::npos) << summary;
}

// Time marching with a limit of 16 iterations a step: the first steps of the impulsive
// start stop at it, the last step converges. The run did not converge: the outcome
// line counts the steps the report warns of, the summary has the count and the status
// is 3.
TEST_F(BatchTest, TimeStepsAtTheIterationLimitAreCountedAndFailTheRun) {
  problem("time-marching", {{51, "16"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --summary S.json");
  EXPECT_EQ(r.status, 3) << r.out;
  const std::string report = test::readFile(dir.path() / "TRANS.");
  const std::string warning = "CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS";
  int warned = 0;
  for (size_t at = report.find(warning); at != std::string::npos; at = report.find(warning, at + 1)) ++warned;
  ASSERT_GT(warned, 0);
  ASSERT_LT(warned, 20);
  EXPECT_EQ(r.out.rfind("Converged after ", 0), 0U) << r.out;
  // The state of the run after the count: 20 steps of the impulsive start are not settled.
  const std::string count =
      "; " + std::to_string(warned) + " of 20 time steps stopped at the iteration limit; not settled\n";
  EXPECT_EQ(r.out.substr(r.out.size() - std::min(r.out.size(), count.size())), count) << r.out;
  const std::string summary = test::readFile(dir.path() / "S.json");
  EXPECT_NE(summary.find("\"time_steps_unconverged\": " + std::to_string(warned) + ","), std::string::npos) << summary;
  EXPECT_NE(summary.find("\"exit_status\": 3,"), std::string::npos) << summary;
}

// A script sees how the solve ended, with or without the progress lines; the report
// keeps its layout (the outcome line is not in it).
TEST_F(BatchTest, QuietPrintsOnlyTheOutcome) {
  problem("lid-driven", {{51, "3"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out.rfind("Stopped at the iteration limit 3 (largest residual ", 0), 0U) << r.out;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::readFile(dir.path() / "RESULT.").find("largest residual"), std::string::npos);

  problem("lid-driven");
  r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 0);
  const size_t last = r.out.rfind('\n', r.out.size() - 2);
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(r.out.substr(last + 1).rfind("Converged after ", 0), 0U) << r.out.substr(last + 1);
}

// A second solve continues the run: the report grows and the counter goes on. The
// limit is the run's: past it, the second solve runs one iteration and says so.
TEST_F(BatchTest, RepeatedSolvesContinueTheRun) {
  problem("lid-driven", {{51, "3"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --solves 2");
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.out.find("Iteration :    4"), std::string::npos);
  EXPECT_EQ(r.out.find("Iteration :    5"), std::string::npos);
  EXPECT_NE(r.out.find("\nStopped at the iteration limit 3 (largest residual "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nStopped at the iteration limit: 4 iterations in all, limit 3 (largest residual "),
            std::string::npos)
      << r.out;
  std::string report = test::readFile(dir.path() / "RESULT.");
  EXPECT_EQ(report.find("MIXED CONVECTION CAVITY"), report.rfind("MIXED CONVECTION CAVITY"));
  EXPECT_NE(report.find("\r\n   4     "), std::string::npos);
}

// NaN from the first iterations: the run stops at the iteration that shows it, says so
// on both streams and in the report, exits 3, and keeps the last good save.
TEST_F(BatchTest, DivergedRunStopsAtOnceWithStatusThree) {
  problem("lid-driven", {{51, "3"}});
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --save OLD.SAV").status, 3);
  const std::string old = test::readFile(dir.path() / "OLD.SAV");
  const struct {
    std::vector<std::pair<int, std::string>> edits;
    std::string hint;  // what standard error and the report say below the outcome
  } cases[] = {
      {{{35, "F"}, {37, "F"}}, ""},  // the pressure-only solve the Solution Params dialogue offers
      {{{6, "1E-40"}}, ""},
      {{{64, "1.5"}}, "URFU at 1 or more: try a relaxation factor below 1, say 0.7"},
      {{{64, "1.0"}, {66, "1.0"}}, "URFU and URFV at 1 or more: try relaxation factors below 1, say 0.7"},
  };
  for (const auto& [edits, hint] : cases) {
    SCOPED_TRACE(edits.back().first);
    problem("lid-driven", edits);
    fs::remove(dir.path() / "RESULT.VEL");
    test::RunResult r = test::runKavitron(dir.path(), "--batch --save OLD.SAV");
    EXPECT_EQ(r.status, 3);
    const size_t at = r.out.rfind("Iteration : ");
    ASSERT_NE(at, std::string::npos);
    const int n = std::stoi(r.out.substr(at + 12, 4));
    EXPECT_LT(n, 10);
    const std::string said = "Diverged at iteration " + std::to_string(n);
    EXPECT_EQ(r.out.substr(r.out.size() - said.size() - 1), said + "\n");
    const std::string hinted = hint.empty() ? "" : "kavitron: " + hint + "\n";
    EXPECT_EQ(r.err, "kavitron: " + said + "\n" + hinted + "kavitron: OLD.SAV: not saved, the run diverged\n");
    const std::string warning = " *** WARNING ***\r\n " + said + "\r\n" + (hint.empty() ? "" : " " + hint + "\r\n");
    EXPECT_NE(test::readFile(dir.path() / "RESULT.").find(warning + "\r\n"), std::string::npos);
    EXPECT_EQ(test::readFile(dir.path() / "OLD.SAV"), old);
    EXPECT_FALSE(fs::exists(dir.path() / "RESULT.VEL"));
  }
}

// A saved counter near the largest int: loaded, it runs its MAXIT iterations; the solve
// after them has no number left and is refused, never wrapped round.
TEST_F(BatchTest, CounterAtTheLargestIntIsRefusedNotWrapped) {
  problem("lid-driven", {{19, "12"}, {21, "12"}, {106, "6"}, {108, "6"}, {51, "3"}});
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --save RUN.SAV").status, 3);
  std::string saved = test::readFile(dir.path() / "RUN.SAV");
  const int counter = INT_MAX - 3;  // little-endian after the marker, the head mark and the node counts
  for (int k = 0; k < 4; ++k) saved[10 + k] = static_cast<char>((counter >> (8 * k)) & 0xFF);
  std::ofstream(dir.path() / "HIGH.SAV", std::ios::binary) << saved;
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --load HIGH.SAV --solves 2");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("Stopped at the iteration limit 2147483647 (", 0), 0U) << r.out;
  EXPECT_EQ(r.err, "kavitron: cannot continue: the run's iteration counter is at 2147483647, its largest\n");
}

TEST_F(BatchTest, CtrlCStopsTheSolveAsEscWould) {
  problem("lid-driven", {{51, "100000000"}, {53, "1.0E-30"}});
  int raw = std::system(("cd '" + dir.path().string() + "' && timeout --preserve-status -s INT 0.5 '" KAV_BINARY
                         "' --batch --quiet --save RUN.SAV >OUT.TXT")
                            .c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 130);
  const std::string out = test::readFile(dir.path() / "OUT.TXT");
  EXPECT_EQ(out.rfind("Stopped by Ctrl-C at iteration ", 0), 0U) << out;
  EXPECT_TRUE(fs::exists(dir.path() / "RUN.SAV"));  // the save after the solve still happens
  // The report was closed in order: its last line is a whole iteration line.
  std::string report = test::readFile(dir.path() / "RESULT.");
  ASSERT_GE(report.size(), 2U);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

// Save after a solve, load into a new run of the program: the run goes on from the
// saved field, and the end-of-run data files come with it.
TEST_F(BatchTest, SavedFieldLoadsAndContinues) {
  problem("lid-driven");
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --save RUN1.SAV").status, 0);
  std::string saved = test::readFile(dir.path() / "RUN1.SAV");
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(static_cast<unsigned char>(saved[0]), 0xFD);
  EXPECT_TRUE(fs::exists(dir.path() / "RESULT.VEL"));
  EXPECT_TRUE(fs::exists(dir.path() / "RESULT.PRS"));
  EXPECT_FALSE(fs::exists(dir.path() / "RESULT.TMP"));
  size_t reportBefore = test::readFile(dir.path() / "RESULT.").size();

  test::RunResult r = test::runKavitron(dir.path(), "--batch --load RUN1.SAV");
  EXPECT_EQ(r.status, 0) << r.err;
  // Already converged: one more iteration, numbered after the saved ones.
  size_t at = r.out.find("Iteration : ");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(r.out.find("Iteration : ", at + 1), std::string::npos);
  EXPECT_GT(std::stoi(r.out.substr(at + 12, 4)), 100);
  std::string report = test::readFile(dir.path() / "RESULT.");
  EXPECT_GT(report.size(), reportBefore);  // appended, not rewritten
  EXPECT_EQ(report.find("MIXED CONVECTION CAVITY"), report.rfind("MIXED CONVECTION CAVITY"));
}

TEST_F(BatchTest, FlowFieldFailuresNameTheFileAndKeepFiles) {
  problem("lid-driven", {{51, "2"}});
  std::string problemText = test::readFile(dir.path() / "PROB.INP");
  test::RunResult missing = test::runKavitron(dir.path(), "--batch --load NONE.SAV");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "kavitron: NONE.SAV: No such file or directory\n");
  test::RunResult foreign = test::runKavitron(dir.path(), "--batch --quiet --save PROB.INP");
  EXPECT_EQ(foreign.status, 1);
  EXPECT_EQ(foreign.err.rfind("kavitron: --save PROB.INP: ", 0), 0U) << foreign.err;
  EXPECT_EQ(test::readFile(dir.path() / "PROB.INP"), problemText);
  test::RunResult longName = test::runKavitron(dir.path(), "--batch --quiet --save ABCDEFGHIJKLM");
  EXPECT_EQ(longName.status, 1);
  EXPECT_EQ(longName.err, "kavitron: --save ABCDEFGHIJKLM: is longer than 12 characters, all a flow-field name holds\n");
  EXPECT_EQ(longName.out, "");  // refused before the solve
  EXPECT_FALSE(fs::exists(dir.path() / "ABCDEFGHIJKL"));
  test::RunResult longLoad = test::runKavitron(dir.path(), "--batch --quiet --load ABCDEFGHIJKLM");
  EXPECT_EQ(longLoad.status, 1);
  EXPECT_EQ(longLoad.err, "kavitron: ABCDEFGHIJKLM: is longer than 12 characters, all a flow-field name holds\n");
}

// The export dialogue's files from the command line.
TEST_F(BatchTest, ExportWritesTheVariablesDataFiles) {
  problem("time-marching", {{30, "1"}, {51, "3"}});
  test::RunResult r = test::runKavitron(dir.path(), "--batch --export U=RUN1.DAT --export P=.DAT --export VIS=V2");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.out.find("File [RUN1.VEL] created.\nFile [RUN1.U  ] created.\n"), std::string::npos);
  EXPECT_NE(r.out.find("File [.DAT.PRS] created.\n"), std::string::npos);
  EXPECT_NE(r.out.find("File [V2.VIS] created.\n"), std::string::npos);
  std::string vel = test::readFile(dir.path() / "RUN1.VEL");
  EXPECT_EQ(std::count(vel.begin(), vel.end(), '\n'), 400);  // 20 x 20 interior nodes
  EXPECT_EQ(vel.find("\r\n"), 60U);
  EXPECT_TRUE(fs::exists(dir.path() / "RUN1.U"));
  EXPECT_TRUE(fs::exists(dir.path() / ".DAT.PRS"));
  EXPECT_TRUE(fs::exists(dir.path() / "V2.VIS"));

  // The base is cut in the name's last path part only.
  fs::create_directory(dir.path() / "sub.d");
  test::RunResult nested = test::runKavitron(dir.path(), "--batch --quiet --export P=sub.d/y.dat");
  EXPECT_EQ(nested.status, 3) << nested.err;
  EXPECT_TRUE(fs::exists(dir.path() / "sub.d" / "y.PRS"));
  EXPECT_FALSE(fs::exists(dir.path() / "sub.PRS"));

  test::RunResult bad = test::runKavitron(dir.path(), "--batch --export W=X");
  EXPECT_EQ(bad.status, 2);
  test::RunResult nowhere = test::runKavitron(dir.path(), "--batch --quiet --export T=nowhere/RUN");
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err, "kavitron: --export T=nowhere/RUN (nowhere/RUN.TMP): No such file or directory\n");
  EXPECT_EQ(nowhere.out, "");  // refused before the solve
}

// --max-nodes sets the capacity the grid check holds the problem to; a grid beyond 48
// then solves, and its report, data files and flow-field file come out at full size.
// --grid uniform lays the nodes out at the centres of equal cells: the VTK file's node
// coordinates are evenly spaced, the report says so, and the summary names the layout.
TEST_F(BatchTest, UniformGridFromTheCommandLine) {
  problem("lid-driven", {{19, "12"}, {21, "12"}, {51, "3"}, {106, "6"}, {108, "6"}});
  test::RunResult r = test::runKavitron(dir.path(), "--grid uniform --batch --quiet --summary S.json");
  EXPECT_EQ(r.status, 3) << r.err;  // three iterations do not converge
  EXPECT_NE(test::readFile(dir.path() / "RESULT.").find("GRID                              : UNIFORM CELLS"),
            std::string::npos);
  EXPECT_NE(test::readFile(dir.path() / "S.json").find("\"grid\": \"uniform\""), std::string::npos);
  // The data file's first rows: the interior nodes of the bottom row, 0.1 apart from 0.05.
  test::RunResult x = test::runKavitron(dir.path(), "--grid uniform --batch --quiet --export U=X.DAT");
  EXPECT_EQ(x.status, 3) << x.err;
  std::istringstream vel(test::readFile(dir.path() / "X.VEL"));
  float first = 0, second = 0, y = 0, u = 0, v = 0;
  vel >> first >> y >> u >> v >> second;
  EXPECT_NEAR(first, 0.05F, 1e-5);
  EXPECT_NEAR(second, 0.15F, 1e-5);
}

// --precision double: 34 x 34 at SORMAX 1E-7, beyond single precision, converges; the
// report's heading and the summary name the precision, and the run goes on from the
// saved field (its floats) in double precision to converge again in a few iterations.
TEST_F(BatchTest, DoublePrecisionFromTheCommandLine) {
  problem("lid-driven", {{19, "34"}, {21, "34"}, {53, "1.0E-7"}});
  test::RunResult r =
      test::runKavitron(dir.path(), "--precision double --batch --quiet --summary S.json --save F.SAV");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Converged after ", 0), 0U) << r.out;
  EXPECT_NE(test::readFile(dir.path() / "RESULT.").find("PRECISION                         : DOUBLE"),
            std::string::npos);
  EXPECT_NE(test::readFile(dir.path() / "S.json").find("\"precision\": \"double\""), std::string::npos);
  test::RunResult again = test::runKavitron(dir.path(), "--precision double --batch --quiet --load F.SAV");
  EXPECT_EQ(again.status, 0) << again.err;
  const int first = std::stoi(r.out.substr(16)), second = std::stoi(again.out.substr(16));
  EXPECT_GT(second, first);
  EXPECT_LE(second, first + 10);
}

// --multigrid: 34 x 34 uniform cells converge in a few dozen cycles, the report's heading
// names the cycle and the summary says so; a time-marching problem is refused, status 1.
TEST_F(BatchTest, MultigridFromTheCommandLine) {
  problem("lid-driven", {{19, "34"}, {21, "34"}, {106, "17"}, {108, "17"}});
  test::RunResult r = test::runKavitron(dir.path(), "--grid uniform --multigrid --batch --quiet --summary S.json");
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.out.rfind("Converged after ", 0), 0U) << r.out;
  EXPECT_LT(std::stoi(r.out.substr(16)), 40);
  EXPECT_NE(
      test::readFile(dir.path() / "RESULT.").find("MULTIGRID                         : FAS W(1,1) CYCLE, 4 GRIDS"),
      std::string::npos);
  EXPECT_NE(test::readFile(dir.path() / "S.json").find("\"multigrid\": true"), std::string::npos);
  problem("lid-driven", {{28, "F"}});
  test::RunResult marching = test::runKavitron(dir.path(), "--multigrid --batch --quiet");
  EXPECT_EQ(marching.status, 1);
  EXPECT_EQ(marching.err, "kavitron: multigrid solves steady problems only (STEADY T)\n");
}

TEST_F(BatchTest, MaxNodesSetsTheCapacity) {
  problem("lid-driven", {{19, "100"}, {21, "70"}, {51, "3"}, {110, "3"}});
  test::RunResult small = test::runKavitron(dir.path(), "--max-nodes 99 --batch");
  EXPECT_EQ(small.status, 1);
  EXPECT_EQ(small.err,
            "kavitron: Grid points in X is larger than MAX allowed.\n"
            "kavitron: Edit PROB.INP to fix this and re-run KAVITRN.\n"
            "kavitron: Max gridsize : [ 99 x  99]\n"
            "kavitron: the problem has 100 x 70 nodes; this run holds 99 x 99: add --max-nodes 100\n");

  test::RunResult r = test::runKavitron(dir.path(), "--max-nodes 1025 --batch --quiet --save BIG.SAV");
  EXPECT_EQ(r.status, 3) << r.err;  // three iterations do not converge
  std::string vel = test::readFile(dir.path() / "RESULT.VEL");
  EXPECT_EQ(std::count(vel.begin(), vel.end(), '\n'), 98 * 68);  // the interior nodes
  // Seven fields of 100 x 70 floats, framed: the file is at least their size.
  EXPECT_GT(fs::file_size(dir.path() / "BIG.SAV"), 7U * 100 * 70 * 4);
  std::string report = test::readFile(dir.path() / "RESULT.");
  EXPECT_NE(report.find("*-*- U- VELOCITY -*-*"), std::string::npos);
  EXPECT_NE(report.find(" 100 "), std::string::npos);  // the last column's number

  // The saved field loads back into a run of the same capacity; one of 48 names the
  // field's grid and the capacity that holds it.
  test::RunResult again = test::runKavitron(dir.path(), "--max-nodes 100 --batch --quiet --load BIG.SAV");
  EXPECT_EQ(again.status, 3) << again.err;
  problem("lid-driven", {{51, "3"}});
  test::RunResult refused = test::runKavitron(dir.path(), "--batch --quiet --load BIG.SAV");
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err,
            "kavitron: BIG.SAV: was saved on a 100 x 70 grid; the problem has 48 x 48 nodes, and this run holds "
            "48 x 48: add --max-nodes 100\n");
  test::RunResult between = test::runKavitron(dir.path(), "--max-nodes 64 --batch --quiet --load BIG.SAV");
  EXPECT_EQ(between.status, 1);
  EXPECT_EQ(between.err,
            "kavitron: BIG.SAV: was saved on a 100 x 70 grid; the problem has 48 x 48 nodes, and this run holds "
            "64 x 64: add --max-nodes 100\n");

  for (const char* bad : {"--max-nodes 3", "--max-nodes 4099", "--max-nodes x", "--max-nodes", "--scheme upwind",
                          "--grid even", "--grid", "--precision half", "--precision"})
    EXPECT_EQ(test::runKavitron(dir.path(), std::string(bad) + " --batch").status, 2) << bad;
}

TEST_F(BatchTest, CommandLine) {
  test::RunResult help = test::runKavitron(dir.path(), "--help");
  EXPECT_EQ(help.status, 0);
  for (const char* opt : {"-C DIR", "--max-nodes N", "--scheme S", "--grid G", "--precision P", "--batch", "--quiet",
                          "--load FILE", "--save FILE", "--solves N", "--export VAR=NAME", "--help", "--version"})
    EXPECT_NE(help.out.find(std::string("  ") + opt), std::string::npos) << opt;
  EXPECT_NE(help.out.find("holds 12 characters at most"), std::string::npos);
  // Every kind of output under its option: its description, after its name where the
  // option takes a kind.
  for (const OutputKind& k : outputKinds()) {
    const std::size_t option = help.out.find("\n  " + std::string(outputOptionName(k.option)) + " ");
    const std::size_t at = help.out.find(k.description, option);
    ASSERT_NE(at, std::string::npos) << k.name;
    const std::size_t line = help.out.rfind('\n', at) + 1;
    const bool single = k.option == OutputOption::Summary || k.option == OutputOption::Vtk;
    const std::string before = help.out.substr(line, at - line);
    if (single) EXPECT_EQ(before, "              batch: after solving, ");
    else EXPECT_EQ(before.rfind("                " + outputShownName(k) + " ", 0), 0U) << before;
  }
  EXPECT_NE(help.out.find("Exit status: 2 for a bad command line."), std::string::npos);
  EXPECT_EQ(test::runKavitron(dir.path(), "--version").out.rfind("kavitron ", 0), 0U);
}

// A command line that cannot be used: its one line and a hint, no usage text, the same
// status from the program and from the sweep, and nothing run or written.
TEST_F(BatchTest, BadCommandLinesGiveOneLineAHintAndStatusTwo) {
  problem("lid-driven");
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--frobnicate", "kavitron: unknown option --frobnicate\nTry 'kavitron --help'.\n"},
      {"--solves 2", "kavitron: --quiet, --load, --save, --solves, --export, --plot, --plot-style, --plot-size, "
                     "--summary, --vtk and --csv go with --batch\nTry 'kavitron --help'.\n"},
      {"--batch --solves 0", "kavitron: --solves needs a whole number of at least 1, not 0\nTry 'kavitron --help'.\n"},
      {"--max-nodes 4099 --batch",
       "kavitron: --max-nodes needs a whole number from 4 to 4098, not 4099\nTry 'kavitron --help'.\n"},
      {"--multigrid --threads 0 --batch",
       "kavitron: --threads needs a whole number from 1 to 256, not 0\nTry 'kavitron --help'.\n"},
      {"--multigrid --threads 2x --batch",
       "kavitron: --threads needs a whole number from 1 to 256, not 2x\nTry 'kavitron --help'.\n"},
      {"--threads 2 --batch", "kavitron: --threads goes with --multigrid\nTry 'kavitron --help'.\n"},
      {"--batch --summary a.json --summary b.json",
       "kavitron: --summary is given twice: a.json and b.json\nTry 'kavitron --help'.\n"},
      {"--batch --vtk a.vtr --vtk a.vtr", "kavitron: --vtk is given twice: a.vtr and a.vtr\nTry 'kavitron --help'.\n"},
      {"--batch --save A.SAV --save B.SAV", "kavitron: --save is given twice: A.SAV and B.SAV\nTry 'kavitron --help'.\n"},
      {"-C . -C . --batch", "kavitron: -C is given twice: . and .\nTry 'kavitron --help'.\n"},
      {"--batch --solves 2 --solves 3", "kavitron: --solves is given twice: 2 and 3\nTry 'kavitron --help'.\n"},
      {"sweep --frobnicate", "kavitron sweep: unknown option --frobnicate\nTry 'kavitron sweep --help'.\n"},
      {"sweep NPTX=8 -- --summary s.json",
       "kavitron sweep: the sweep gives --summary itself; it does not go after --\nTry 'kavitron sweep --help'.\n"},
      {"sweep NPTX=8 -- --case c.toml",
       "kavitron sweep: each case of a study is its problem file: --case does not go after --\nTry 'kavitron sweep "
       "--help'.\n"},
      {"sweep NPTX=8 -- --vtk a.vtr --vtk b.vtr",
       "kavitron sweep: --vtk is given twice: a.vtr and b.vtr\nTry 'kavitron sweep --help'.\n"},
      // The names the outputs must have are checked once for all the cases.
      {"sweep NPTX=8 -- --vtk a.vtk",
       "kavitron sweep: --vtk a.vtk: must end in .vtr: the file is a VTK XML rectilinear grid, which readers of "
       "legacy .vtk files reject\nTry 'kavitron sweep --help'.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    test::RunResult r = test::runKavitron(dir.path(), c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
  }
  // A flag given twice asks for the same thing twice: no question which was meant.
  problem("lid-driven", {{51, "2"}});
  EXPECT_EQ(test::runKavitron(dir.path(), "--batch --batch --quiet --quiet").status, 3);
}

TEST_F(BatchTest, WorksInTheFolderGivenByDashC) {
  fs::create_directory(dir.path() / "case");
  std::vector<std::string> lines = test::exampleLines("lid-driven");
  lines[50] = "2";
  test::writeLines(dir.path() / "case" / "PROB.INP", lines);
  test::RunResult r = test::runKavitron(dir.path(), "-C case --batch --quiet");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_TRUE(fs::exists(dir.path() / "case" / "RESULT."));
  test::RunResult missing = test::runKavitron(dir.path(), "-C nowhere --batch");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "kavitron: nowhere: No such file or directory\n");
}

}  // namespace
}  // namespace kav
