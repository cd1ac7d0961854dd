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

class BatchResults : public ::testing::Test {
 protected:
  test::ScratchDir dir;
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
  EXPECT_EQ(r.status, 3) << r.err;
  const nlohmann::json j = nlohmann::json::parse(test::readFile(dir.path() / "run.json"));
  EXPECT_EQ(j["outcome"]["status"], "iteration_limit");
  EXPECT_EQ(j["outcome"]["exit_status"], 3);
  EXPECT_EQ(j["outcome"]["iterations"], 7);
  EXPECT_GT(j["outcome"]["wall_time_s"].get<double>(), 0.0);
  EXPECT_EQ(test::readFile(dir.path() / "run.vtr").rfind("<?xml", 0), 0U);
  EXPECT_EQ(test::readFile(dir.path() / "c.csv").rfind("profile,x,y,value\n", 0), 0U);
  const std::string h = test::readFile(dir.path() / "h.csv");
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 1 + 7);
  EXPECT_EQ(test::readFile(dir.path() / "f.csv").rfind("x,y,u,v,p,T,psi,vorticity\n", 0), 0U);
  EXPECT_EQ(test::readFile(dir.path() / "r.png").substr(1, 3), "PNG");
  EXPECT_NE(test::readFile(dir.path() / "c.svg").find("<svg"), std::string::npos);
}

TEST_F(BatchResults, NothingIsWrittenWhenTheRunFailsBeforeSolving) {
  problem({{19, "abc"}});
  const test::RunResult r = test::runKavitron(dir.path(), "--batch --summary run.json --vtk run.vtr --csv field=f.csv");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
}

TEST_F(BatchResults, AFileThatCannotBeWrittenKeepsNoneOfTheOthersBack) {
  problem({{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {51, "3"}});
  const test::RunResult r =
      test::runKavitron(dir.path(), "--batch --quiet --summary nowhere/run.json --csv field=f.csv --vtk none/x.vtr");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "kavitron: nowhere/run.json: No such file or directory\n"
            "kavitron: none/x.vtr: No such file or directory\n");
  EXPECT_TRUE(fs::exists(dir.path() / "f.csv"));
  EXPECT_EQ(test::listFolder(dir.path()), (std::vector<std::string>{"PROB.INP", "RESULT.", "RESULT.PRS",
                                                                    "RESULT.VEL", "f.csv"}));
}

TEST_F(BatchResults, MalformedRequestsAreRefusedBeforeAnythingRuns) {
  problem();
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--batch --csv fields=f.csv", "--csv needs KIND=FILE with KIND one of centreline, history, field"},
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
