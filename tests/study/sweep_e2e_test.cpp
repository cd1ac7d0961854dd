// kavitron sweep with the real binary on a local pool: the table, failed cases and
// how the study ends, what makes a case (its values and its batch options), one sweep
// at a time, what is checked before any case runs, the printed jobs, time limits and
// retries, and Ctrl-C with the stopped cases going on from their fields.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>

#include "app/tmux_pane.hpp"
#include "study/sweep_fixture.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::csvRows;
using test::smallProblem;

class SweepE2E : public ::testing::Test {
 protected:
  test::ScratchDir scratch;
  fs::path study = scratch.path() / "study";
  void SetUp() override {
    fs::create_directory(study);
    test::writeLines(study / "PROB.INP", smallProblem());
  }
  test::RunResult sweep(const std::string& args) { return test::runKavitron(scratch.path(), "sweep -C study " + args); }
  // The cell of column name in row k of the study's table.
  std::string cell(size_t k, const std::string& name) {
    const auto rows = csvRows(test::readFile(study / "sweep.csv"));
    for (size_t c = 0; c < rows[0].size(); ++c)
      if (rows[0][c] == name) return k < rows.size() && c < rows[k].size() ? rows[k][c] : "(no cell)";
    return "(no column " + name + ")";
  }
  // Whether the case in folder name is solving: it has begun its report, which a run
  // writes aside and renames when it ends (a case stopped before that is still pending).
  bool solving(const std::string& name) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(study / name, ec))
      if (e.path().filename().string().rfind("RESULT..~", 0) == 0) return true;
    return false;
  }
};

TEST_F(SweepE2E, TableFailedCaseAndResume) {
  // One case cannot write its report: a folder stands where the file would go.
  fs::create_directories(study / "NPTX=10,RENUM=400" / "RESULT.");
  test::RunResult r = sweep("RENUM=400,100 NPTX=8:12:2 --jobs 3");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("6 cases, 0 done before: 6 to run, 3 at a time\n"), std::string::npos) << r.err;
  // Without a terminal, one line for each case as it ends; the last line counts them.
  EXPECT_NE(r.err.find("] NPTX=10,RENUM=400: failed: exit status 1: RESULT.: is a folder\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("] NPTX=8,RENUM=100: converged, "), std::string::npos) << r.err;
  EXPECT_EQ(r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1),
            "6 cases: 5 converged, 0 at the iteration limit, 0 diverged, 1 failed\n");

  auto rows = csvRows(test::readFile(study / "sweep.csv"));
  ASSERT_EQ(rows.size(), 7U);
  EXPECT_EQ((std::vector<std::string>(rows[0].begin(), rows[0].begin() + 5)),
            (std::vector<std::string>{"RENUM", "NPTX", "status", "exit_status", "iterations"}));
  EXPECT_EQ((std::vector<std::string>(rows[0].end() - 5, rows[0].end())),
            (std::vector<std::string>{"setup", "tries", "host", "wall_s", "message"}));
  const char* order[][2] = {{"100", "8"}, {"100", "10"}, {"100", "12"}, {"400", "8"}, {"400", "10"}, {"400", "12"}};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(rows[k + 1][0], order[k][0]);
    EXPECT_EQ(rows[k + 1][1], order[k][1]);
    const bool bad = k == 4;
    EXPECT_EQ(cell(k + 1, "status"), bad ? "failed" : "converged") << k;
    EXPECT_EQ(cell(k + 1, "message"), bad ? "exit status 1: RESULT.: is a folder" : "") << k;
    EXPECT_EQ(cell(k + 1, "tries"), "1");
    EXPECT_NE(cell(k + 1, "host"), "");
    EXPECT_GT(std::stod(cell(k + 1, "wall_s")), 0.0);
  }
  // Each case ran its own problem.
  EXPECT_NE(test::readFile(study / "NPTX=8,RENUM=100" / "summary.json").find("\"nptx\": 8"), std::string::npos);

  const fs::path kept = study / "NPTX=8,RENUM=100" / "summary.json";
  const std::string before = test::readFile(kept);
  const auto when = fs::last_write_time(kept);
  fs::remove(study / "NPTX=10,RENUM=400" / "RESULT.");
  r = sweep("RENUM=400,100 NPTX=8:12:2 --jobs 3");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("6 cases, 5 done before: 1 to run"), std::string::npos) << r.err;
  EXPECT_EQ(test::readFile(kept), before);  // its wall time would differ had it run again
  EXPECT_EQ(fs::last_write_time(kept), when);
  EXPECT_EQ(cell(5, "status"), "converged");
  EXPECT_EQ(cell(5, "message"), "");
  EXPECT_EQ(cell(5, "tries"), "2");
  EXPECT_FALSE(fs::exists(study / "NPTX=10,RENUM=400" / "failed.txt"));
}

// 0 only when every case converged, 3 when some stopped at their limit, 1 when one
// failed: a study that did not converge must not pass for one that did.
TEST_F(SweepE2E, TheExitStatusSaysHowTheCasesEnded) {
  test::RunResult r = sweep("MAXIT=3,2000");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("\n2 cases: 1 converged, 1 at the iteration limit, 0 diverged, 0 failed\n"), std::string::npos)
      << r.err;
  r = sweep("MAXIT=2000");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("\n1 case: 1 converged, 0 at the iteration limit, 0 diverged, 0 failed\n"), std::string::npos)
      << r.err;
}

// The table says why a case did not converge, and what to try.
TEST_F(SweepE2E, TheTableSaysWhyACaseDidNotConverge) {
  const test::RunResult r = sweep("MAXIT=20,2000 --jobs 2");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(cell(1, "status"), "iteration_limit");  // MAXIT 20
  EXPECT_EQ(cell(1, "diagnosis"), "slow");
  EXPECT_EQ(cell(1, "advice").rfind("MAXIT ", 0), 0U) << cell(1, "advice");
  EXPECT_EQ(cell(2, "status"), "converged");  // MAXIT 2000
  EXPECT_EQ(cell(2, "diagnosis"), "");
  EXPECT_EQ(cell(2, "advice"), "");
  // A multigrid case stalled at single precision's round-off did not converge either.
  test::writeLines(study / "PROB.INP", smallProblem({{53, "1.0E-6"}}));
  const test::RunResult stalled = sweep("NPTX=130 NPTY=130 -- --max-nodes 130 --grid uniform --multigrid");
  EXPECT_EQ(stalled.status, 3) << stalled.err;
  EXPECT_NE(stalled.err.find("\n1 case: 0 converged, 0 at the iteration limit, 0 diverged, 0 failed, 1 stalled\n"),
            std::string::npos)
      << stalled.err;
  EXPECT_EQ(cell(1, "diagnosis"), "precision_stall");
}

// The values are checked as the batch run will meet them: with the capacity, the grid
// and multigrid of the batch options.
TEST_F(SweepE2E, ValuesAreCheckedWithTheBatchOptions) {
  const struct {
    const char* args;
    int status;
    const char* err;  // the whole of it when the study is refused
  } cases[] = {
      {"NPTX=3", 1, "kavitron: NPTX=3/PROB.INP: line 19: NPTX: the node count must be at least 4\n"},
      {"NPTX=50", 1,
       "kavitron: NPTX=50/PROB.INP: the problem has 50 x 12 nodes; this run holds 48 x 48: add --max-nodes 50\n"},
      {"NPTX=13 -- --multigrid", 1,
       "kavitron: NPTX=13/PROB.INP: multigrid: NPTX-2 and NPTY-2 must be even, 8 or more\n"},
      {"NPTX=8 -- --export", 2, "kavitron sweep: option --export needs a value\nTry 'kavitron sweep --help'.\n"},
      // The batch options' --set, as the runs will read them.
      {"NPTX=8 -- --set IMON=9", 1, "kavitron: --set: IMON: the node must lie inside the cavity (2 to NPTX-1)\n"},
      {"NPTX=50 -- --max-nodes 50", 0, ""},
      {"NPTX=14 -- --multigrid", 0, ""},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> before = test::listFolder(study);
    const test::RunResult r = sweep(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
    if (c.status != 0) {
      EXPECT_EQ(r.err, c.err) << c.args;
      EXPECT_EQ(test::listFolder(study), before) << c.args;
    }
  }
  EXPECT_EQ(cell(1, "status"), "converged");  // the table of the last study, NPTX=14 on multigrid
}

// A case is its values and its batch options: other options run it again, and the
// table says with which; the same values in another order or spelling are the same
// cases, and the folders of an earlier version take their canonical names.
TEST_F(SweepE2E, ACaseIsItsValuesAndItsOptions) {
  test::RunResult r = sweep("RENUM=100 NPTX=8,10");
  ASSERT_EQ(r.status, 0) << r.err;
  r = sweep("NPTX=10,8,1e1 RENUM=1e2");
  EXPECT_NE(r.err.find("2 cases, 2 done before: 0 to run"), std::string::npos) << r.err;
  r = sweep("RENUM=100 NPTX=8,10 -- --scheme central");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("2 cases, 0 done before: 2 to run"), std::string::npos) << r.err;
  EXPECT_EQ(cell(1, "setup"), "--scheme central");
  EXPECT_NE(test::readFile(study / "NPTX=8,RENUM=100" / "summary.json").find("\"scheme\": \"central\""),
            std::string::npos);
  r = sweep("NPTX=8,10 RENUM=100 -- --scheme central");
  EXPECT_NE(r.err.find("2 cases, 2 done before: 0 to run"), std::string::npos) << r.err;

  // Equal values are one case.
  r = sweep("RENUM=100,1e2,100.0 NPTX=8 -- --scheme central");
  EXPECT_NE(r.err.find("1 case, 1 done before: 0 to run"), std::string::npos) << r.err;

  // A folder an earlier version named in the order given, with the values as typed.
  fs::create_directory(study / "RENUM=1e2,NPTX=12");
  test::writeLines(study / "RENUM=1e2,NPTX=12" / "PROB.INP", smallProblem({{44, "1e2"}}));
  r = sweep("RENUM=100 NPTX=12");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("1 case folder of an earlier version renamed to the names of their cases"), std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(study / "RENUM=1e2,NPTX=12"));
  EXPECT_TRUE(fs::exists(study / "NPTX=12,RENUM=100" / "summary.json"));
}

// A setting the problem file has no line for is swept by name: each case is a case file,
// which solves to the bits of the study's problem with the value given by --set.
TEST_F(SweepE2E, ASettingWithoutALineSweepsByName) {
  test::RunResult r = sweep("walls.south.velocity=0,-0.5");
  ASSERT_EQ(r.status, 0) << r.err;
  const fs::path moving = study / "WALLS.SOUTH.VELOCITY=-0.5";
  EXPECT_EQ(test::listFolder(moving).front(), "RESULT.");
  EXPECT_TRUE(fs::exists(moving / "case.toml"));
  EXPECT_FALSE(fs::exists(moving / "PROB.INP"));
  const fs::path alone = scratch.path() / "alone";
  fs::create_directory(alone);
  test::writeLines(alone / "PROB.INP", smallProblem());
  r = test::runKavitron(alone, "--batch --quiet --set walls.south.velocity=-0.5 --save F.FLD");
  ASSERT_EQ(r.status, 0) << r.err;
  r = test::runKavitron(moving, "--batch --quiet --case case.toml --save F.FLD");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::readFile(moving / "F.FLD"), test::readFile(alone / "F.FLD"));
  EXPECT_NE(cell(1, "psi_min"), cell(2, "psi_min"));  // the moving bottom made another flow
}

bool anyProcessIn(const fs::path& dir) {
  for (const auto& p : fs::directory_iterator("/proc")) {
    const std::string cmdline = test::readFile(p.path() / "cmdline");
    if (cmdline.find(dir.string() + "/") != std::string::npos && cmdline.find("--batch") != std::string::npos) return true;
  }
  return false;
}

// A second sweep of a study is refused while the first runs, naming it; a lock left by
// a process that is gone is taken over.
TEST_F(SweepE2E, OneSweepOfAStudyAtATime) {
  test::writeLines(study / "PROB.INP", smallProblem({{51, "1000000"}, {53, "1.0E-30"}}));  // never converges
  const std::string err = (scratch.path() / "err.txt").string();
  const pid_t pid = test::startKavitron({"sweep", "-C", study.string(), "NPTX=8"}, err);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] { return anyProcessIn(study); }, 20s));
  test::RunResult r = sweep("NPTX=10");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("kavitron: " + (study / "sweep.lock").string() +
                            ": another sweep of this study is running (process " + std::to_string(pid) + " on ",
                        0),
            0U)
      << r.err;
  EXPECT_NE(r.err.find("); wait for it to end or stop it\n"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(study / "NPTX=10"));
  EXPECT_EQ(test::interrupt(pid), 130) << test::readFile(err);
  EXPECT_FALSE(fs::exists(study / "sweep.lock"));

  test::writeLines(study / "PROB.INP", smallProblem());
  test::writeLines(study / "sweep.lock", {"process 999999 on a host long gone"});
  r = sweep("NPTX=10");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(fs::exists(study / "sweep.lock"));
}

// The table, the pictures and their names are checked before any case runs; the table
// goes only over a table; the names are relative to where the command was typed.
TEST_F(SweepE2E, WhatTheStudyWritesIsCheckedFirst) {
  const std::string problem = test::readFile(study / "PROB.INP");
  const struct {
    const char* args;
    const char* said;
  } cases[] = {
      {"NPTX=8 --table study/PROB.INP", "kavitron: "},
      {"NPTX=8 --plot psi_max:NPTX=p.png", "kavitron: --plot: the table has no column psi_max\n"},
      {"NPTX=8 --plot psi_min:NPTX=nowhere/p.png", "kavitron: "},
      {"STEADY=T,F --plot psi_min:STEADY=p.png",
       "kavitron: --plot: STEADY takes logical values (T, F), not numbers: it cannot be an axis\n"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = sweep(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.rfind(c.said, 0), 0U) << c.args << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(test::listFolder(study), std::vector<std::string>{"PROB.INP"}) << c.args;
  }
  EXPECT_EQ(test::readFile(study / "PROB.INP"), problem);
  EXPECT_NE(sweep("NPTX=8 --table study/PROB.INP").err.find("study/PROB.INP: exists and is not a table of a study"),
            std::string::npos);

  const test::RunResult r = sweep("NPTX=8,10 --table t.csv --plot psi_min:NPTX=p.svg");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(scratch.path() / "t.csv"));
  EXPECT_TRUE(fs::exists(scratch.path() / "p.svg"));
  EXPECT_FALSE(fs::exists(study / "sweep.csv"));
}

// A product of many cases is counted and refused at once unless asked for, and so is
// one whose folders would fill the disk.
TEST_F(SweepE2E, LargeStudiesAreAskedFor) {
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"RENUM=1:1000:1 GRNUM=1:1000:1",
       "kavitron: RENUM=1:1000:1 GRNUM=1:1000:1 make 1000000 cases, more than 10000: give --yes to run them\n"},
      {"RENUM=1:10000:1 GRNUM=1:10000:1 --yes",
       "kavitron: RENUM=1:10000:1 GRNUM=1:10000:1 make 100000000 cases; no study holds more than 1000000\n"},
      {"RENUM=1:10000:1 NPTX,NPTY=2049 -- --max-nodes 2049", "kavitron: "},
  };
  for (const auto& c : cases) {
    const test::RunResult r = sweep(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err.rfind(c.err, 0), 0U) << c.args << ": " << r.err;
    EXPECT_EQ(test::listFolder(study), std::vector<std::string>{"PROB.INP"}) << c.args;
  }
  const test::RunResult r = sweep("RENUM=1:10000:1 NPTX,NPTY=2049 -- --max-nodes 2049");
  EXPECT_NE(r.err.find(": the 10000 case folders would need about "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(" free here: give --yes to run them\n"), std::string::npos) << r.err;
}

// The printed jobs make nothing; each one, run, writes its case and runs it.
TEST_F(SweepE2E, PrintedJobsWriteNothingAndRun) {
  test::RunResult r = sweep("NPTX=8,10 --print-jobs -- --solves 2");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::listFolder(study), std::vector<std::string>{"PROB.INP"});
  std::istringstream lines(r.out);
  std::vector<std::string> jobs;
  for (std::string l; std::getline(lines, l);) jobs.push_back(l);
  ASSERT_EQ(jobs.size(), 2U);
  EXPECT_NE(jobs[1].find(" sweep --run-case " + (study / "NPTX=10").string() + " -- --solves 2"), std::string::npos)
      << jobs[1];
  ASSERT_EQ(std::system(jobs[0].c_str()), 0);
  EXPECT_NE(test::readFile(study / "NPTX=8" / "summary.json").find("\"nptx\": 8"), std::string::npos);
  r = sweep("NPTX=8,10 --print-jobs -- --solves 2");
  EXPECT_EQ(r.out.find("NPTX=8"), std::string::npos);  // done: not printed again
  EXPECT_NE(r.out.find("NPTX=10"), std::string::npos);

  r = test::runKavitron(scratch.path(), "sweep --run-case nowhere");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: nowhere: no such case folder\n");
}

// A case that runs past its time fails, and a failed case is tried again.
TEST_F(SweepE2E, TimeLimitAndRetries) {
  test::writeLines(study / "PROB.INP", smallProblem({{51, "100000000"}, {53, "1.0E-30"}}));  // never ends
  const test::RunResult r = sweep("NPTX=8 --timeout 1 --retries 1");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("[1/1] NPTX=8: failed: timed out after 1 s\nTrying 1 failed case again (try 2 of 2)\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(cell(1, "status"), "failed");
  EXPECT_EQ(cell(1, "message"), "timed out after 1 s");
  EXPECT_EQ(cell(1, "tries"), "2");
  EXPECT_FALSE(anyProcessIn(study));
}

TEST_F(SweepE2E, CtrlCStopsEveryRunningCaseAndKeepsTheFinished) {
  test::writeLines(study / "PROB.INP", smallProblem({{53, "1.0E-30"}}));  // never converges
  const std::string err = (scratch.path() / "err.txt").string();
  const pid_t pid = test::startKavitron({"sweep", "-C", study.string(), "MAXIT=5,900000,1000000", "--jobs", "2"}, err);
  ASSERT_GT(pid, 0);
  // Both long cases solving once the short one has finished and freed its place.
  ASSERT_TRUE(test::waitUntil([&] {
    return fs::exists(study / "MAXIT=5/summary.json") && solving("MAXIT=900000") && solving("MAXIT=1000000");
  }, 60s));
  ASSERT_TRUE(anyProcessIn(study));
  EXPECT_EQ(test::interrupt(pid), 130) << test::readFile(err);
  EXPECT_FALSE(anyProcessIn(study));
  EXPECT_EQ(cell(1, "status"), "iteration_limit");
  EXPECT_EQ(cell(2, "status"), "interrupted");
  EXPECT_EQ(cell(3, "status"), "interrupted");
}

// A case Ctrl-C stopped goes on from the field it saved: the next run's history begins
// where the stopped one ended, and the case converges where it would have.
TEST_F(SweepE2E, AStoppedCaseGoesOnFromItsField) {
  // Some two thousand iterations: a second or so of solving.
  test::writeLines(study / "PROB.INP",
                   smallProblem({{19, "80"}, {21, "80"}, {44, "1000.0"}, {51, "100000"}, {53, "1.0E-7"}}));
  const std::vector<std::string> batch = {"--", "--max-nodes", "80", "--precision", "double", "--csv", "history=h.csv"};
  std::vector<std::string> args = {"sweep", "-C", study.string(), "RENUM=1000"};
  args.insert(args.end(), batch.begin(), batch.end());
  const std::string err = (scratch.path() / "err.txt").string();
  const pid_t pid = test::startKavitron(args, err);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] { return solving("RENUM=1000"); }, 60s));
  EXPECT_EQ(test::interrupt(pid), 130) << test::readFile(err);
  ASSERT_EQ(cell(1, "status"), "interrupted");
  const int stoppedAt = std::stoi(cell(1, "iterations"));
  EXPECT_TRUE(fs::exists(study / "RENUM=1000/resume.fld"));

  const test::RunResult r = sweep("RENUM=1000 -- --max-nodes 80 --precision double --csv history=h.csv");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(cell(1, "status"), "converged");
  EXPECT_EQ(cell(1, "tries"), "2");
  const auto history = csvRows(test::readFile(study / "RENUM=1000/h.csv"));
  ASSERT_GT(history.size(), 1U);
  EXPECT_EQ(std::stoi(history[1][1]), stoppedAt + 1);  // the first iteration of the second run
  EXPECT_FALSE(fs::exists(study / "RENUM=1000/resume.fld"));
}

// The study's file edited since the last call: an old case's results are no longer its
// own, not even for the table of a call that Ctrl-C stopped before the case ran again.
TEST_F(SweepE2E, AnEditedStudyRunsEveryCaseAgain) {
  test::RunResult r = sweep("NPTX=10,12");
  ASSERT_EQ(r.status, 0) << r.err;
  test::writeLines(study / "PROB.INP", smallProblem({{51, "1000000"}, {53, "1.0E-30"}}));  // slow now
  const std::string err = (scratch.path() / "err.txt").string();
  const pid_t pid = test::startKavitron({"sweep", "-C", study.string(), "NPTX=10,12", "--jobs", "1"}, err);
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(test::waitUntil([&] { return solving("NPTX=10"); }, 60s));
  EXPECT_EQ(test::interrupt(pid), 130) << test::readFile(err);
  EXPECT_EQ(cell(1, "status"), "interrupted");
  EXPECT_EQ(cell(2, "status"), "pending");
}

// Bad command lines: one line, the hint, the status of every usage error.
TEST_F(SweepE2E, BadCommandLines) {
  const struct {
    const char* args;
    const char* said;
  } cases[] = {
      {"NPTX=8 --detach", "--detach goes with --slurm"},
      {"NPTX=8 --sbatch '--array=1-3'", "sbatch option --array=1-3: the sweep makes the job array itself"},
      {"NPTX=8 --slurm -- --scheme quick", "the words after --slurm -- go to sbatch, and --scheme is a batch option"},
      {"NPTX=8 --sbatch \"--time='1\"", "--sbatch: an open quote"},
      {"NPTX=8 --slurm --retries 1 --detach", "--retries needs a watcher"},
      {"NPTX=8 NPTX=10", "NPTX is swept twice"},
      {"NPTX=8 --timeout 0", "--timeout needs a whole number of at least 1, not 0"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = sweep(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.err.rfind("kavitron sweep: ", 0), 0U) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find("\nTry 'kavitron sweep --help'.\n"), std::string::npos) << r.err;
    EXPECT_EQ(test::listFolder(study), std::vector<std::string>{"PROB.INP"});
  }
}

// In a real terminal: the bar redrawn in place on one line, and Ctrl-C typed at the
// keyboard, which reaches the running cases as well as the sweep.
TEST_F(SweepE2E, ProgressBarAndCtrlCInATerminal) {
  if (!TmuxPane::available()) GTEST_SKIP() << "tmux is not installed";
  test::writeLines(study / "PROB.INP", smallProblem({{53, "1.0E-30"}}));
  TmuxPane pane(scratch.path().string(), "sweep");
  pane.run(std::string("'") + KAV_BINARY + "' sweep -C study MAXIT=5,900000 --jobs 2; echo status=$?");
  ASSERT_TRUE(pane.waitForText("] 1/2 done  0 failed  1 running", 20000)) << pane.last();
  EXPECT_EQ(pane.last().find("0/2 done"), std::string::npos) << pane.last();  // overdrawn, not scrolled
  EXPECT_EQ(pane.last().find("[1/2]"), std::string::npos) << pane.last();     // no line per case
  pane.keys("C-c");
  ASSERT_TRUE(pane.waitForText("status=130")) << pane.last();
  const std::string s = pane.last();
  EXPECT_NE(s.find("] 1/2 done  0 failed  0 running\nTable: "), std::string::npos) << s;
  EXPECT_EQ(cell(1, "status"), "iteration_limit");
  EXPECT_EQ(cell(2, "status"), "interrupted");
}

}  // namespace
}  // namespace kav
