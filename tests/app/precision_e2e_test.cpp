// Solves in the interactive program, in a real terminal: 34 x 34 nodes at SORMAX 1E-7,
// where single precision stalls at its iteration limit, converge with --precision
// double; and "Solve Prob" three times on the screen writes what three solves of a
// batch run write, byte for byte, in either precision: a solve after the first goes on
// from the run, the double one in double.
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_fixture.hpp"

namespace kav {
namespace {

TEST_F(EndToEnd, DoublePrecisionSolveConvergesWhereSingleStalls) {
  test::writeLines(dir_ / "PROB.INP",
                   test::editedExample("lid-driven", {{19, "34"}, {21, "34"}, {51, "2000"}, {53, "1.0E-7"}}));
  TmuxPane pane(dir_.string(), "precision");
  startAtTheMainMenu(pane, "sh -c '\"$0\" --precision double; echo \"status:$?:\"' " + shellQuote(KAV_BINARY));
  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Press any key to continue...", 20000)) << pane.last();
  EXPECT_NE(pane.last().find("Converged after "), std::string::npos) << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  EXPECT_NE(test::readFile(dir_ / "RESULT.").find("PRECISION                         : DOUBLE"), std::string::npos);
  exitFromTheMainMenu(pane);
}

TEST_F(EndToEnd, ThreeSolvesOnTheScreenWriteWhatThreeInBatchDo) {
  // Four iterations, then one more in each continued solve; the field saved after each
  // solve, the velocity and pressure data files written.
  const std::vector<std::string> problem =
      test::editedExample("lid-driven", {{19, "22"}, {21, "22"}, {51, "4"}, {53, "1.0E-30"}, {106, "10"}, {108, "10"}, {118, "T"}});
  for (const char* precision : {"single", "double"}) {
    SCOPED_TRACE(precision);
    const std::filesystem::path screen = dir_ / (std::string("screen-") + precision);
    const std::filesystem::path batch = dir_ / (std::string("batch-") + precision);
    for (const auto& d : {screen, batch}) {
      std::filesystem::create_directory(d);
      test::writeLines(d / "PROB.INP", problem);
    }
    {
      TmuxPane pane(screen.string(), "continued");
      startAtTheMainMenu(pane, "sh -c '\"$0\" --precision " + std::string(precision) + "; echo \"status:$?:\"' " +
                                   shellQuote(KAV_BINARY));
      for (int n = 0; n < 3; ++n) solveFromTheMainMenu(pane);
      exitFromTheMainMenu(pane);
    }
    const test::RunResult r = test::runKavitron(batch, std::string("--batch --quiet --solves 3 --precision ") + precision);
    ASSERT_EQ(r.status, 3) << r.err;
    const std::vector<std::string> files = test::listFolder(batch);
    EXPECT_EQ(files, (std::vector<std::string>{"PHIDAT.", "PROB.INP", "RESULT.", "RESULT.PRS", "RESULT.VEL"}));
    EXPECT_EQ(test::listFolder(screen), files);
    for (const std::string& f : files) EXPECT_EQ(test::readFile(screen / f), test::readFile(batch / f)) << f;
    EXPECT_NE(r.out.find("Stopped at the iteration limit: 6 iterations in all"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace kav
