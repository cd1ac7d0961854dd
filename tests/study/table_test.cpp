// The table of a sweep, where it may be written, and the lines of its progress.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/error.hpp"
#include "study/progress.hpp"
#include "study/table.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;
using Values = std::vector<std::string>;

CaseResult summaryResult(const std::string& json, int tries = 1) {
  CaseResult r;
  r.summary = nlohmann::ordered_json::parse(json);
  r.state = CaseState::Done;
  r.run = RunRecord{tries, "node7", 1.25, ""};
  return r;
}

TEST(SweepTable, RowsSortedByValuesColumnsFromTheSummariesAndTheRuns) {
  const std::vector<SweptGroup> groups = {parseSweptGroup("RENUM=1000,100"), parseSweptGroup("GRNUM=0,1e4")};
  const std::vector<SweepCase> cases = sweepCases(groups);  // 1000,0 1000,1e4 100,0 100,1e4
  CaseResult failed;
  failed.state = CaseState::Failed;
  failed.message = "exit status 1: RESULT.: Is a directory, \"x\"";
  failed.run = RunRecord{2, "node8", 0.5, ""};
  const std::vector<CaseResult> results = {
      summaryResult(R"({"case": {"renum": 1000}, "outcome": {"status": "converged", "iterations": 12},
                        "quantities": {"psi_min": -0.1, "Nu_lid": null}})"),
      CaseResult{},
      failed,
      summaryResult(R"({"outcome": {"status": "iteration_limit", "iterations": 3},
                        "quantities": {"psi_min": 2.5e-7, "Nu_lid": 4.5}})", 3),
  };
  const SweepTable t = sweepTable(sweptNames(groups), cases, results, {"--scheme", "quick"});
  EXPECT_EQ(t.header, (Values{"RENUM", "GRNUM", "status", "iterations", "psi_min", "Nu_lid", "setup", "tries",
                              "host", "wall_s", "message"}));
  EXPECT_EQ(csvText(t),
            "RENUM,GRNUM,status,iterations,psi_min,Nu_lid,setup,tries,host,wall_s,message\n"
            "100,0,failed,,,,--scheme quick,2,node8,0.500,"
            "\"exit status 1: RESULT.: Is a directory, \"\"x\"\"\"\n"
            "100,10000,iteration_limit,3,2.5e-07,4.5,--scheme quick,3,node7,1.250,\n"
            "1000,0,converged,12,-0.1,,--scheme quick,1,node7,1.250,\n"
            "1000,10000,pending,,,,--scheme quick,,,,\n");
  EXPECT_EQ(tableColumn(t, "Nu_lid"), 5);
  EXPECT_EQ(tableColumn(t, "Nu"), -1);
  // No summary at all: the status keeps its column.
  EXPECT_EQ(sweepTable(sweptNames(groups), cases, std::vector<CaseResult>(4), {}).header,
            (Values{"RENUM", "GRNUM", "status", "setup", "tries", "host", "wall_s", "message"}));
}

// The table goes only where a table of a study was, never over the study's problem
// file or anything else; this is known before any case runs.
TEST(SweepTable, TheTableReplacesOnlyATable) {
  test::ScratchDir dir;
  const struct {
    const char* name;
    std::vector<std::string> old;  // the file there before, none when empty
    bool taken;
  } cases[] = {
      {"new.csv", {}, true},
      {"sweep.csv", {"RENUM,status,setup,tries,host,wall_s,message", "1,converged,,1,h,0.1,"}, true},
      {"old.csv", {"RENUM,status,iterations,message", "1,converged,3,"}, true},  // an earlier version's
      {"grid.csv", {"quantity,66,130,order", "psi_min,-0.1,-0.11,2"}, true},
      {"PROB.INP", test::exampleLines("lid-driven"), false},
      {"notes.csv", {"a,b", "1,2"}, false},
      {"nofolder/t.csv", {}, false},
  };
  for (const auto& c : cases) {
    if (!c.old.empty()) test::writeLines(c.name, c.old);
    const std::string before = c.old.empty() ? "" : test::readFile(c.name);
    if (c.taken) {
      EXPECT_NO_THROW(checkTablePath(c.name)) << c.name;
      writeStudyTable(c.name, "RENUM,status,message\n");
      EXPECT_EQ(test::readFile(c.name), "RENUM,status,message\n");
    } else {
      EXPECT_THROW(checkTablePath(c.name), FileError) << c.name;
      EXPECT_THROW(writeStudyTable(c.name, "RENUM,status,message\n"), FileError) << c.name;
      if (!c.old.empty()) {
        EXPECT_EQ(test::readFile(c.name), before);
      }
    }
  }
  try {
    checkTablePath("PROB.INP");
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "PROB.INP: exists and is not a table of a study: it is not replaced");
  }
}

TEST(SweepProgress, TheBarAndTheLineOfEachCase) {
  SweepCounts c{64, 16, 1, 6};
  // 17 of 64 finished, done or failed, fill 9 of 34 places.
  EXPECT_EQ(progressLine(c, 75, 79), "[#########.........................] 16/64 done  1 failed  6 running  1:15 left");
  EXPECT_EQ(progressLine(c, -1, 79), "[##########..............................] 16/64 done  1 failed  6 running");
  EXPECT_EQ(progressLine(c, 3725, 40), " 16/64 done  1 failed  6 running  1:02:0");
  EXPECT_EQ(caseEndLine(c, "RENUM=100", summaryResult(R"({"outcome": {"status": "converged", "iterations": 120}})")),
            "[17/64] RENUM=100: converged, 120 iterations, 1.25 s");
  CaseResult failed;
  failed.state = CaseState::Failed;
  failed.message = "timed out after 5 s";
  EXPECT_EQ(caseEndLine(c, "RENUM=400", failed), "[17/64] RENUM=400: failed: timed out after 5 s");
}

}  // namespace
}  // namespace kav
