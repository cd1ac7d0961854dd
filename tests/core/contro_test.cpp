// The driver runs the case it is given and tells whoever watches: every hook of the
// case and every call to the monitor, in the order the driver makes them. The case
// here is the cavity's, each hook logging its call first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/cavitycase.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

std::vector<std::string> g_log;

void logged(std::string what) { g_log.push_back(std::move(what)); }

const CaseHooks kLogged{
    [](FlowCase& c) { logged("INIT"); cavityCase().INIT(c); },
    [](FlowCase& c) { logged("PROPS"); cavityCase().PROPS(c); },
    [](FlowCase& c) { logged("MODU"); cavityCase().MODU(c); },
    [](FlowCase& c) { logged("MODV"); cavityCase().MODV(c); },
    [](FlowCase& c) { logged("MODP"); cavityCase().MODP(c); },
    [](FlowCase& c) { logged("MODT"); cavityCase().MODT(c); },
    [](const FlowCase& c) { return cavityCase().BUOYANCY(c); },
    [](FlowCase& c, RunIO& io, int stage) {
      logged("USROUT " + std::to_string(stage));
      cavityCase().USROUT(c, io, stage);
    },
    [](FlowCase& c, RunIO& io, bool continued) {
      logged(continued ? "report continued" : "report new");
      cavityCase().openReport(c, io, continued);
    },
    [](FlowCase& c, RunIO& io) {
      logged("end of run");
      cavityCase().endOfRun(c, io);
    },
};

// Logs the monitor's calls beside the hooks'; stops at the given poll (0: never).
class LoggingMonitor final : public SolveMonitor {
 public:
  explicit LoggingMonitor(int stopAtPoll = 0) : stopAt_(stopAtPoll) {}
  void started() override { logged("started"); }
  bool showsProgress() const override { return false; }
  void progress(std::string_view) override { logged("progress"); }  // not asked for: must not come
  bool stopRequested() override {
    logged("poll");
    return ++polls_ == stopAt_;
  }
  void finished(SolveEnd end) override { logged(std::string("finished ") + solveEndName(end)); }
  void filesFailed(const FileErrors& failed) override {
    for (const FileError& e : failed.each()) logged("failed " + e.file());
  }

 private:
  int stopAt_;
  int polls_ = 0;
};

using Log = std::vector<std::string>;

Log operator+(Log a, const Log& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Log times(int n, const Log& l) {
  Log all;
  for (int i = 0; i < n; ++i) all = all + l;
  return all;
}

class ControTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  FlowCase c;
  RunIO io;  // the report and files in the scratch folder
  void SetUp() override { g_log.clear(); }
  void load(const char* example, std::vector<std::pair<int, std::string>> edits) {
    edits.insert(edits.end(), {{19, "12"}, {21, "12"}, {106, "6"}, {108, "6"}});
    test::loadExample(c, example, edits);
  }
};

// A fresh run to its iteration limit, then a continuation stopped at its second poll:
// the case's start only in the fresh run, one poll per outer iteration, the end of the
// run only when the solve ran to its end and after its end is told, and every solve
// finished once.
TEST_F(ControTest, SteadyRunsCallTheHooksAndTheMonitorInOrder) {
  load("mixed-convection", {{51, "3"}});
  c.INPRO = true;
  const Log iteration = {"MODU", "MODV", "MODP", "MODT", "PROPS", "poll", "USROUT 2"};
  LoggingMonitor toTheEnd;
  EXPECT_EQ(CONTRO(c, kLogged, io, toTheEnd), SolveEnd::IterationLimit);
  EXPECT_EQ(g_log, Log({"started", "report new", "INIT", "PROPS", "USROUT 1"}) + times(3, iteration) +
                       Log({"USROUT 3", "USROUT 4", "finished iteration_limit", "end of run"}));

  g_log.clear();
  c.MAXIT = 10;
  LoggingMonitor stopping(2);
  EXPECT_EQ(CONTRO(c, kLogged, io, stopping), SolveEnd::Interrupted);
  EXPECT_EQ(g_log, Log({"started", "report continued"}) + iteration +
                       Log({"MODU", "MODV", "MODP", "MODT", "PROPS", "poll", "finished interrupted"}));
  EXPECT_EQ(c.NITER, 5);
}

// Time marching: every time step's iterations, then the time step's hook; a run that
// diverges stops before the poll and writes no end-of-run files.
TEST_F(ControTest, TimeStepsAndDivergenceCallTheHooksInOrder) {
  load("time-marching", {{30, "2"}, {51, "2"}, {53, "1.0E-30"}});
  ASSERT_FALSE(c.INCALT);
  const Log iteration = {"MODU", "MODV", "MODP", "poll", "USROUT 2"};
  LoggingMonitor monitor;
  CONTRO(c, kLogged, io, monitor);
  EXPECT_EQ(g_log, Log({"started", "report new", "INIT", "PROPS", "USROUT 1"}) +
                       times(2, times(2, iteration) + Log({"USROUT 3"})) +
                       Log({"USROUT 4", "finished iteration_limit", "end of run"}));

  c = FlowCase{};
  g_log.clear();
  load("lid-driven", {{35, "F"}, {37, "F"}});  // pressure only: NaN in the first iteration
  LoggingMonitor diverging;
  EXPECT_EQ(CONTRO(c, kLogged, io, diverging), SolveEnd::Diverged);
  EXPECT_EQ(g_log, Log({"started", "report new", "INIT", "PROPS", "USROUT 1", "MODP", "finished diverged"}));
}

// The run counts its time steps and those that stopped at the iteration limit over
// continued solves, each solve's last step included; a fresh run counts from none.
TEST_F(ControTest, TimeStepsAtTheLimitAreCountedOverTheRun) {
  load("time-marching", {{30, "2"}, {51, "2"}});
  LoggingMonitor monitor;
  auto solve = [&](float sormax) {
    c.SORMAX = sormax;
    const SolveEnd end = CONTRO(c, kLogged, io, monitor);
    return std::vector<int>{static_cast<int>(end), c.NTSTEP, c.NTSRUN, c.NTSUNC};
  };
  const int limit = static_cast<int>(SolveEnd::IterationLimit), converged = static_cast<int>(SolveEnd::Converged);
  EXPECT_EQ(solve(0.0F), (std::vector<int>{limit, 2, 2, 2}));  // SORMAX 0: no step converges
  EXPECT_EQ(solve(0.0F), (std::vector<int>{limit, 3, 3, 3}));  // a continued solve adds one step
  EXPECT_EQ(solve(1.0E30F), (std::vector<int>{converged, 4, 4, 3}));
  c.FRESH = true;
  c.NTSTEP = 0;
  EXPECT_EQ(solve(1.0E30F), (std::vector<int>{converged, 2, 2, 0}));
}

// A solve holds the work of the solvers its equations go through as they stand when it
// starts (the screen may change them between two solves), and lets go of the rest.
TEST_F(ControTest, ASolveHoldsTheWorkOfTheSolversItUses) {
  load("lid-driven", {{51, "3"}});
  LoggingMonitor monitor;
  EXPECT_EQ(CONTRO(c, kLogged, io, monitor), SolveEnd::IterationLimit);
  EXPECT_EQ(c.SIPWORK.UE.rows(), 0);
  EXPECT_EQ(c.LINEWORK.PI.rows(), 12);
  c.ISOLU = c.ISOLV = c.ISOLP = 2;
  EXPECT_EQ(CONTRO(c, kLogged, io, monitor), SolveEnd::IterationLimit);
  EXPECT_EQ(c.SIPWORK.AD.rows(), 12);
  EXPECT_EQ(c.LINEWORK.PI.rows(), 0);
  EXPECT_LT(c.RESU, 1.0F);
  c.ISOLU = c.ISOLV = c.ISOLP = 1;
  EXPECT_EQ(CONTRO(c, kLogged, io, monitor), SolveEnd::IterationLimit);
  EXPECT_EQ(c.SIPWORK.AD.rows(), 0);
  EXPECT_EQ(c.LINEWORK.TJ.cols(), 12);
}

// Files that cannot be written once the end is told are told to the monitor after it,
// each tried whatever became of the others, and the solve still ends as it did.
TEST_F(ControTest, EndOfRunFilesThatFailAreToldAfterTheEnd) {
  load("mixed-convection", {{51, "2"}, {118, "T"}});  // SVFLD: the field is saved to PHIDAT.
  std::filesystem::create_directory("PHIDAT.");
  std::filesystem::create_directory("MIXED.VEL");  // the first of the data files
  LoggingMonitor monitor;
  EXPECT_EQ(CONTRO(c, kLogged, io, monitor), SolveEnd::IterationLimit);
  const Log end(g_log.end() - 4, g_log.end());
  EXPECT_EQ(end, Log({"finished iteration_limit", "end of run", "failed PHIDAT.", "failed MIXED.VEL"}));
  EXPECT_TRUE(std::filesystem::is_regular_file("MIXED.PRS"));  // the next data file all the same
  EXPECT_TRUE(std::filesystem::is_regular_file("MIXED."));     // and the report
}

}  // namespace
}  // namespace kav
