// Double precision in the interactive program, in a real terminal: 34 x 34 nodes at
// SORMAX 1E-7, where single precision stalls at its iteration limit, converge with
// --precision double; a second "Solve Prob" goes on from the field rounded to single
// and converges again within a few iterations.
#include <string>

#include "e2e_fixture.hpp"

namespace kav {
namespace {

TEST_F(EndToEnd, DoublePrecisionSolveConvergesWhereSingleStalls) {
  test::writeLines(dir_ / "PROB.INP",
                   test::editedExample("lid-driven", {{19, "34"}, {21, "34"}, {51, "2000"}, {53, "1.0E-7"}}));
  TmuxPane pane(dir_.string(), "precision");
  pane.run("sh -c '\"$0\" --precision double; echo \"status:$?:\"' " + shellQuote(KAV_BINARY));
  ASSERT_TRUE(pane.waitForText("K A V I T R O N")) << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Press any key to continue...", 20000)) << pane.last();
  EXPECT_NE(pane.last().find("Converged after "), std::string::npos) << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  EXPECT_NE(test::readFile(dir_ / "RESULT.").find("PRECISION                         : DOUBLE"), std::string::npos);

  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Press any key to continue...", 20000)) << pane.last();
  const std::string screen = pane.last();
  const size_t at = screen.find("Converged after ");
  ASSERT_NE(at, std::string::npos) << screen;
  const int iterations = std::stoi(screen.substr(at + 16));  // the run's count: 514 in the first solve
  EXPECT_GT(iterations, 514) << screen;
  EXPECT_LE(iterations, 520) << screen;
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  exitFromTheMainMenu(pane);
}

}  // namespace
}  // namespace kav
