// kavitron converge with the real binary: the lid-driven case on three grids through
// the sweep, its summary, table and picture, and what is refused before any grid runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "study/sweep_fixture.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

class ConvergeE2E : public ::testing::Test {
 protected:
  test::ScratchDir scratch;
  fs::path study = scratch.path() / "study";
  void SetUp() override {
    fs::create_directory(study);
    test::writeLines(study / "PROB.INP", test::smallProblem());
  }
  test::RunResult converge(const std::string& args) {
    return test::runKavitron(scratch.path(), "converge -C study " + args);
  }
};

TEST_F(ConvergeE2E, TheGridsTheirQuantitiesAndThePublishedValue) {
  const test::RunResult r =
      converge("--grids 24,12,50 RENUM=1e2 --table t.csv --plot p.png --plot psi_min=psi.svg -- --grid uniform");
  ASSERT_EQ(r.status, 0) << r.err;
  // The grids run as one sweep, the monitoring node with them, the values given set in
  // each, the capacity raised.
  EXPECT_NE(r.err.find("3 cases, 0 done before: 3 to run"), std::string::npos) << r.err;
  const nlohmann::json record = nlohmann::json::parse(test::readFile(study / "IMON=14,JMON=14,NPTX=50,NPTY=50,RENUM=100/case.json"));
  EXPECT_EQ(record["batch"], (std::vector<std::string>{"--grid", "uniform", "--max-nodes", "50"}));

  const nlohmann::json j = nlohmann::json::parse(test::readFile(study / "converge.json"));
  EXPECT_EQ(j["program"], "kavitron");
  ASSERT_EQ(j["grids"].size(), 3U);
  EXPECT_EQ(j["grids"][0]["nptx"], 12);
  EXPECT_DOUBLE_EQ(j["grids"][2]["h"].get<double>(), 1.0 / 48);
  const nlohmann::json& psi = j["quantities"]["psi_min"];
  ASSERT_EQ(psi["values"].size(), 3U);
  EXPECT_EQ(psi["convergence"], "monotonic");
  const double order = psi["order"].get<double>(), extrapolated = psi["extrapolated"].get<double>();
  const double gci = psi["gci"].get<double>(), finest = psi["values"][2].get<double>();
  EXPECT_GT(order, 0.5);
  EXPECT_LT(order, 3.0);
  EXPECT_LT(extrapolated, finest);  // the coarser the grid, the weaker the vortex here
  EXPECT_EQ(psi["published"].get<double>(), -0.103423);  // Ghia, Ghia & Shin at Re 100
  EXPECT_EQ(psi["within"].get<bool>(), std::fabs(-0.103423 - extrapolated) <= gci * std::fabs(finest));
  EXPECT_TRUE(j["quantities"]["Nu_lid"]["values"][0].is_null());  // no energy equation
  EXPECT_EQ(j["quantities"]["Ri"]["convergence"], "unchanged");

  EXPECT_EQ(test::readFile(scratch.path() / "t.csv").rfind("quantity,12x12,24x24,50x50,convergence,order,", 0), 0U);
  EXPECT_EQ(test::readFile(scratch.path() / "p.png").substr(1, 3), "PNG");
  EXPECT_NE(test::readFile(scratch.path() / "psi.svg").find("<svg"), std::string::npos);
  EXPECT_NE(r.out.find("psi_min: "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("published -0.103423 (Ghia, Ghia & Shin 1982)"), std::string::npos) << r.out;

  // Again: every grid done before, nothing runs, the same summary.
  const test::RunResult again = converge("--grids 12,24,50 RENUM=100 -- --grid uniform");
  EXPECT_NE(again.err.find("3 cases, 3 done before: 0 to run"), std::string::npos) << again.err;
  EXPECT_EQ(nlohmann::json::parse(test::readFile(study / "converge.json"))["quantities"], j["quantities"]);
}

TEST_F(ConvergeE2E, WhatIsRefusedBeforeAnyGridRuns) {
  const struct {
    const char* args;
    int status;
    const char* said;
  } cases[] = {
      {"--grids 12,24", 2, "kavitron converge: --grids needs three grids or more (NPTX of each), not 2\n"},
      {"--grids 12,24,12", 2, "kavitron converge: --grids needs three grids or more (NPTX of each), not 2\n"},
      {"--grids 12,x,24", 2, "kavitron converge: --grids needs a whole number of at least 4, not x\n"},
      {"--grids 12,24,48 --plot psi_max=p.png", 1, "kavitron: --plot: the summary has no quantity psi_max\n"},
      {"--grids 12,24,48 RENUM=100,400", 1,
       "kavitron: RENUM=100,400: a grid study takes one value of each name (kavitron sweep varies them)\n"},
      {"--grids 12,24,48 IMON=3", 1, "kavitron: IMON=3: IMON is the grid's (--grids sets it)\n"},
      {"--grids 12,24,48 --summary study/PROB.INP", 1,
       "kavitron: study/PROB.INP: exists and is not a run summary; it is left as it is\n"},
      {"--grids 12,24,47 -- --multigrid", 1,
       "kavitron: IMON=13,JMON=13,NPTX=47,NPTY=47/PROB.INP: multigrid: NPTX-2 and NPTY-2 must be even, 8 or more\n"},
  };
  for (const auto& c : cases) {
    const test::RunResult r = converge(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_EQ(r.err.rfind(c.said, 0), 0U) << c.args << ": " << r.err;
    EXPECT_EQ(test::listFolder(study), std::vector<std::string>{"PROB.INP"}) << c.args;
  }
}

}  // namespace
}  // namespace kav
