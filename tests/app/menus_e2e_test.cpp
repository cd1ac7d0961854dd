// The problem and file menus in a real terminal: solve, save the field by name, reset
// the problem, load the field back through the picker, view the vectors, export U,
// then edit PROB.INP to a grid too large and watch the grid check end the program
// with the terminal given back.
#include "e2e_fixture.hpp"

namespace kav {
namespace {

TEST_F(EndToEnd, ProblemAndFileMenusFromSolveToTheGridCheck) {
  copyExample();
  {
    std::string text = test::readFile(dir_ / "PROB.INP");
    text.replace(text.find("\n2000\n"), 6, "\n30\n");  // MAXIT: a short solve
    std::ofstream(dir_ / "PROB.INP") << text;
  }
  TmuxPane pane(dir_.string(), "menus");
  pane.run(commandLine());
  ASSERT_TRUE(pane.waitForText("K A V I T R O N")) << pane.last();
  pane.type("x");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Solve, to the iteration limit.
  pane.type("s");
  ASSERT_TRUE(pane.waitForText("Press any key to continue...")) << pane.last();
  EXPECT_NE(pane.last().find("Iteration :   30"), std::string::npos) << pane.last();
  EXPECT_NE(pane.last().find("Stopped at the iteration limit 30 (largest residual "), std::string::npos)
      << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Save the field by name.
  ASSERT_NO_FATAL_FAILURE(saveFieldByName(pane, "RUN1.SAV"));
  ASSERT_TRUE(std::filesystem::exists(dir_ / "RUN1.SAV"));

  // Reset the problem: a run exists, so it asks first.
  pane.type("e");
  ASSERT_TRUE(pane.waitForText(" Solution Params ")) << pane.last();
  pane.type("r");
  ASSERT_TRUE(pane.waitForText("This will discard current calculations")) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("This will discard") == std::string::npos; },
                           3000))
      << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Load it back through the listing: PROB.INP RESULT. RESULT.PRS / RESULT.VEL RUN1.SAV.
  pane.type("f");
  ASSERT_TRUE(pane.waitForText(" Read Flow field ")) << pane.last();
  pane.type("r");
  ASSERT_TRUE(pane.waitForText("ESC aborts, F5 lists directory")) << pane.last();
  pane.keys("F5");
  ASSERT_TRUE(pane.waitForText("RUN1.SAV")) << pane.last();
  pane.keys("Down");
  pane.keys("Right");
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("Flow field read in...")) << pane.last();
  pane.keys("Enter");
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // The loaded vectors.
  pane.type("v");
  ASSERT_TRUE(pane.waitForText(" Vectors plot ")) << pane.last();
  pane.type("v");
  ASSERT_TRUE(pane.waitForText("Strike Any Key to Continue")) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText(" Vectors plot ")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();

  // Export U.
  ASSERT_NO_FATAL_FAILURE(toTheBaseNameOfU(pane));
  pane.type("RUN1.DAT");
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("File [RUN1.U  ] created.")) << pane.last();
  EXPECT_NE(pane.last().find("File [RUN1.VEL] created."), std::string::npos);
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText(" U - Velocity ")) << pane.last();
  pane.type("e");
  ASSERT_TRUE(pane.waitForText(" Save Flow field ")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  EXPECT_TRUE(std::filesystem::exists(dir_ / "RUN1.VEL"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "RUN1.U"));

  // Alter the problem: NPTX (line 19) becomes 49, F2 saves, and the grid check ends it
  // at once, before the problem menu (and its sketch) could use the grid.
  pane.type("e");
  ASSERT_TRUE(pane.waitForText(" Alter Problem ")) << pane.last();
  pane.type("a");
  ASSERT_TRUE(pane.waitForText("This will discard current calculations")) << pane.last();
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("ESC aborts, F2 exits with save")) << pane.last();
  editAndSave(pane, {{19, 2, "49"}});
  ASSERT_TRUE(pane.waitForText("Grid points in X is larger than MAX allowed")) << pane.last();
  EXPECT_NE(pane.last().find("Max gridsize : [ 48 x  48]"), std::string::npos);
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("status:1:")) << pane.last();
  expectTerminalSane(pane);
  EXPECT_NE(test::readFile(dir_ / "PROB.INP").find("\n49\n"), std::string::npos);
}

}  // namespace
}  // namespace kav
