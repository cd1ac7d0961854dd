// Start-up, the About box, the main menu loop and its dispatch, the grid check and
// the ways out, as whole dialogues.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "common/error.hpp"
#include "ui/keys.hpp"
#include "ui/screencells.hpp"
#include "shell_fixture.hpp"

namespace kav {
namespace {

constexpr const char* kAboutTitle = "K A V I T R O N";
constexpr const char* kPressEsc = " Press ESC to exit, another key to continue";
constexpr const char* kMenuTitle = "[ Main Menu   ]";

TEST_F(ShellTest, EscInTheStartUpAboutBoxEndsBeforeTheProblemIsRead) {
  // No PROB.INP here: reading it would throw.
  script.key(kKeyEsc);
  EXPECT_EQ(MAIN(v, run, actions), 0);
  ASSERT_EQ(script.seen.size(), 1u);
  const ScreenImage& about = script.seen[0];
  EXPECT_EQ(rowOf(about, 6, 16, 35), "                K A V I T R O N    ");
  EXPECT_EQ(rowOf(about, 8, 16, 35), "             2D LAMINAR FLUID FLOW ");
  EXPECT_EQ(rowOf(about, 12, 26, 26), "Max gridsize : [ 48 x  48]");
  EXPECT_EQ(rowOf(about, 22, 3, 43), kPressEsc);
  EXPECT_EQ(rowOf(about, 4, 14, 52).substr(0, 2), "+[");
  EXPECT_FALSE(about.cursor.visible);
  ASSERT_EQ(script.waits.size(), 1u);
  EXPECT_EQ(script.waits[0], 3000);
  // The screen as it was found, and the cursor back.
  EXPECT_EQ(row(6), std::string(80, ' '));
  EXPECT_TRUE(cursorState(scr).visible);
}

// The key that closes the box does nothing more: keys that came with it (a second
// Enter, as from a terminal that sends CR LF or a held key) are dropped, and the main
// menu waits for the next.
TEST_F(ShellTest, StartUpAboutGoesOnAfterAKeyOrThreeSeconds) {
  writeProblem();
  for (int way = 0; way < 4; ++way) {
    script.seen.clear();
    if (way == 0) script.pause();
    if (way == 1) script.type("x").pause();
    if (way == 2) script.key(kKeyEnter).pause();
    if (way == 3) script.key(kKeyEnter).key(kKeyEnter).type("f").pause();
    exitKeys();
    EXPECT_EQ(MAIN(v, run, actions), 0) << way;
    ASSERT_GE(script.seen.size(), 2u);
    const ScreenImage& menu = script.seen[1];
    EXPECT_EQ(rowOf(menu, 4, 32, 17), "+" + std::string(kMenuTitle) + "+") << dumpOf(menu);
    EXPECT_EQ(rowOf(menu, 6, 33, 15), "  File Utils   ");
    EXPECT_EQ(rowOf(menu, 12, 33, 15), "  Exit         ");
    EXPECT_EQ(rowOf(menu, 22, 0, 28), "|##Save & load flow fields##");
    EXPECT_EQ(rowOf(menu, 0, 0, 80).find("KAVITRON : 2D Laminar Flow"), 26u);
    EXPECT_EQ(rowOf(menu, 22, 3, 43).find("Press ESC"), std::string::npos);
    EXPECT_TRUE(c.FRESH);
    EXPECT_EQ(c.NPTX, 48);  // the problem was read
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(countSeen("File Menu"), 0) << way;
  }
}

TEST_F(ShellTest, AboutFromTheMenuIgnoresEsc) {
  writeProblem();
  script.pause().type("a").key(kKeyEsc).pause();  // Esc only closes it
  script.type("a").pause();               // and so does waiting
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  ASSERT_EQ(script.seen.size(), 8u);
  for (int i : {2, 4}) {
    EXPECT_TRUE(showsText(script.seen[i], kAboutTitle)) << i;
    EXPECT_FALSE(showsText(script.seen[i], "Press ESC")) << i;
  }
  EXPECT_TRUE(showsText(script.seen[3], kMenuTitle));
  EXPECT_TRUE(showsText(script.seen[5], kMenuTitle));
}

TEST_F(ShellTest, HelpAndTheSubMenus) {
  writeProblem();
  script.pause();
  script.type("h").key(kKeyEnter);
  script.type("f").type("m");  // the file menu, and back with its "Main Menu"
  script.type("e").type("m");  // "e" is Edit Prob, never Exit
  script.type("v").type("m");  // the view menu, likewise
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* help = seenWith("Help file not found...");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(rowOf(*help, 8, 28, 22), "Help file not found...");  // window 8, centred
  EXPECT_EQ(rowOf(*help, 11, 35, 6), "[ Ok ]");
  const ScreenImage* files = seenWith(" Save Flow field ");
  ASSERT_NE(files, nullptr);
  EXPECT_NE(rowOf(*files, 9, 51, 21).find("File Menu"), std::string::npos);
  const ScreenImage* problem = seenWith(" Solution Params ");
  ASSERT_NE(problem, nullptr);
  EXPECT_NE(rowOf(*problem, 9, 51, 21).find("Problem Menu"), std::string::npos);
  const ScreenImage* views = seenWith(" Streamlines plot ");
  ASSERT_NE(views, nullptr);
  EXPECT_NE(rowOf(*views, 9, 51, 24).find("View Menu"), std::string::npos);
  EXPECT_EQ(countSeen("Exit from KAVITRON?"), 1);  // only the real exit
}

// The later of two items that begin alike answers to the letter the help text names
// for it; "x" (Exit) and "[" (Yes) end every run.
TEST_F(ShellTest, LaterItemsThatBeginAlikeAnswerToTheLettersTheHelpNames) {
  const std::string help = test::readFile(KAV_SOURCE_DIR "/share/KAVITRON.HLP");
  writeProblem();
  const struct {
    const char* named;  // as the help names it
    std::function<void(ScriptedBackend&)> keys;  // from the main menu back to it
    const char* shows;  // what the item opens
  } cases[] = {
      {"x Exit", [](ScriptedBackend&) {}, "Exit from KAVITRON?"},
      {"r View report file", [](ScriptedBackend& s) { s.type("vr").key(kKeyEnter).type("m"); },
       "No results available yet-start calculations first."},
      {"w Plot Window", [](ScriptedBackend& s) { s.type("vw\r\r\r\rm"); }, "Bottom left corner at X:"},
      {"t Alter Vector scale", [](ScriptedBackend& s) { s.type("vt\rm"); }, "Current Scale Factor is"},
      {"l Profile locations", [](ScriptedBackend& s) { s.type("vl\r\r\r\r\r\rm"); }, "Profile Plotting Setup..."},
      {"i Viscosity", [](ScriptedBackend& s) { s.type("fviB\r").pause().type("\rem"); }, "B.VIS"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.named);
    EXPECT_NE(help.find(t.named), std::string::npos);
    script.seen.clear();
    c = FlowCase{};
    script.pause();
    t.keys(script);
    script.type("x[");
    EXPECT_EQ(MAIN(v, run, actions), 0);
    EXPECT_TRUE(script.empty());
    EXPECT_NE(seenWith(t.shows), nullptr);
  }
}

TEST_F(ShellTest, ExitAnsweredNoStaysAndBracketAnswersYes) {
  writeProblem();
  script.pause();
  script.key(kKeyEnd).key(kKeyEnter).key(kKeyRight).key(kKeyEnter);  // "[ No  ]"
  script.key(kKeyEnd).key(kKeyEnter).type("[");                      // "[ Yes ]"
  EXPECT_EQ(MAIN(v, run, actions), 0);
  EXPECT_TRUE(script.empty());
  const ScreenImage* box = seenWith("Exit from KAVITRON?");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(rowOf(*box, 11, 31, 17), "[ Yes ]   [ No  ]");
  EXPECT_EQ(rowOf(*box, 6, 12, 56).find("Selection"), 22u);
  EXPECT_EQ(countSeen("Exit from KAVITRON?"), 3);
  EXPECT_EQ(row(12), std::string(80, ' '));  // the screen as it was found
}

struct SolveLog {
  static inline int calls = 0;
  static inline bool reinitSeen = true;
  static inline int geomSeen = 0;
  static inline int polls = 0;
};

TEST_F(ShellTest, SolveRecomputesTheGeometryFirstThenPausesAtTheEnd) {
  writeProblem();
  SolveLog::calls = 0;
  actions.solve = [](kav::Run& run, SolveMonitor& monitor) {
    const FlowCase& c = run.flowCase();
    ++SolveLog::calls;
    SolveLog::reinitSeen = c.REINIT;
    SolveLog::geomSeen = c.NPTXM1;
    monitor.progress(" last line of the run");
    monitor.finished(SolveEnd::IterationLimit);
    return SolveEnd::IterationLimit;
  };
  script.pause().type("s").pause().type("x");  // the pause discards type-ahead
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  EXPECT_EQ(SolveLog::calls, 1);
  EXPECT_FALSE(SolveLog::reinitSeen);
  EXPECT_EQ(SolveLog::geomSeen, 47);  // GEOM ran before the driver
  const ScreenImage* end = seenWith("Press any key to continue...");
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(showsText(*end, "last line of the run"));
}

TEST_F(ShellTest, SolveRunsTheDriverInTheProgressWindow) {
  writeProblem({{51, "3"}});  // MAXIT: three iterations, then the warning
  script.pause().type("s").pause().type("x");
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* end = seenWith("Press any key to continue...");
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(rowOf(*end, 4, 23, 32), "Calculating... ESC for main menu") << dumpOf(*end);
  EXPECT_FALSE(showsText(*end, "Main Menu"));  // drawn over the menu
  // The last progress lines and the warning stay until a key is pressed.
  EXPECT_TRUE(showsText(*end, "Iteration :    3")) << dumpOf(*end);
  EXPECT_TRUE(showsText(*end, "Pressure Residual : ")) << dumpOf(*end);
  EXPECT_TRUE(showsText(*end, "*** WARNING ***")) << dumpOf(*end);
  EXPECT_TRUE(showsText(*end, "CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS")) << dumpOf(*end);
  // How the solve ended and why, on the rows above the pause's empty row, broken at blanks.
  EXPECT_EQ(rowOf(*end, 15, 6, 51), "Stopped at the iteration limit 3 (largest residual ") << dumpOf(*end);
  EXPECT_EQ(rowOf(*end, 16, 6, 25), "residual is still falling") << dumpOf(*end);
  EXPECT_EQ(rowOf(*end, 17, 6, 24), "reach SORMAX: try MAXIT ") << dumpOf(*end);
  EXPECT_EQ(rowOf(*end, 19, 6, 28), "Press any key to continue...");
  EXPECT_EQ(c.NITER, 3);
  EXPECT_FALSE(c.FRESH);
  EXPECT_TRUE(std::filesystem::exists("RESULT."));
}

// Time marching: the end of the solve tells how many time steps stopped at the limit.
TEST_F(ShellTest, SolveTellsTheTimeStepsThatStoppedAtTheLimit) {
  writeProblem({{28, "F"}, {30, "3"}, {32, "0.1"}, {51, "2"}});  // three steps of two iterations each
  script.pause().type("s").pause().type("x");
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* end = seenWith("Press any key to continue...");
  ASSERT_NE(end, nullptr);
  // In lines broken at blanks, the residual whole on the second; why the last step did
  // not converge (two iterations tell no rate) before the count, and the run's state (too
  // few steps to have settled) last.
  EXPECT_EQ(rowOf(*end, 15, 6, 65), "Stopped at the iteration limit 2 in time step 3 (largest residual") << dumpOf(*end);
  EXPECT_EQ(rowOf(*end, 16, 6, 67).substr(9), "): the residual is still falling; try a larger MAXIT; 3 of")
      << dumpOf(*end);
  EXPECT_EQ(rowOf(*end, 17, 6, 56), "3 time steps stopped at the iteration limit; not settled") << dumpOf(*end);
}

// A diverged solve stops at once and waits, like one that ran to its end, with the
// outcome shown; a run whose counter cannot go on is refused in a message box.
TEST_F(ShellTest, DivergedSolvePausesAndAFullCounterIsRefused) {
  writeProblem({{35, "F"}, {37, "F"}});  // pressure only: NaN in the first iteration
  script.pause().type("s").pause().type("x");
  script.type("s").key(kKeyEnter);
  exitKeys();
  SolveLog::calls = 0;
  actions.solve = [](kav::Run& run, SolveMonitor& monitor) {
    if (++SolveLog::calls == 2) run.flowCase().NITER = INT_MAX;  // as a loaded field at the counter's end would leave it
    return run.solve(monitor);
  };
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* end = seenWith("Press any key to continue...");
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(showsText(*end, "Diverged at iteration 1")) << dumpOf(*end);
  const ScreenImage* box = seenWith("Cannot continue the run:");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(showsText(*box, "the run's iteration counter is at 2147483647, its largest")) << dumpOf(*box);
  EXPECT_TRUE(showsText(*box, "Reset the problem to start anew."));
  EXPECT_EQ(c.NITER, INT_MAX);
  EXPECT_EQ(countSeen("Press any key to continue..."), 1);
}

// Momentum not under-relaxed diverges within a few iterations: the window says what to
// try on the row under the outcome, and only then.
TEST_F(ShellTest, DivergedSolveWithUnrelaxedMomentumSaysWhatToTry) {
  for (const bool unrelaxed : {true, false}) {
    SCOPED_TRACE(unrelaxed);
    script.seen.clear();
    c = FlowCase{};
    if (unrelaxed) writeProblem({{64, "1.0"}, {66, "1.0"}});
    else writeProblem({{35, "F"}, {37, "F"}});  // diverged for another reason
    script.pause().type("s").pause().type("x");
    exitKeys();
    EXPECT_EQ(MAIN(v, run, actions), 0);
    const ScreenImage* end = seenWith("Press any key to continue...");
    ASSERT_NE(end, nullptr);
    int at = -1;
    for (int r = 0; r < kScreenRows && at < 0; ++r)
      if (rowOf(*end, r, 6, 22) == "Diverged at iteration ") at = r;
    ASSERT_GE(at, 0) << dumpOf(*end);
    const std::string hint = "URFU and URFV at 1 or more: try relaxation factors below 1, say 0.7";
    EXPECT_EQ(rowOf(*end, at + 1, 6, static_cast<int>(hint.size())) == hint, unrelaxed) << dumpOf(*end);
    EXPECT_EQ(showsText(*end, "relaxation factor"), unrelaxed) << dumpOf(*end);
  }
}

// A multigrid solve that the problem does not allow is refused in a box that says what
// to do instead, before anything changes.
TEST_F(ShellTest, AMultigridSolveOfATimeMarchingProblemIsRefusedInABox) {
  writeProblem({{28, "F"}});
  c.MULTIGRID = true;
  script.pause().type("s").key(kKeyEnter);
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* box = seenWith("Cannot solve by multigrid cycles:");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(showsText(*box, "multigrid solves steady problems only (STEADY T)")) << dumpOf(*box);
  EXPECT_TRUE(showsText(*box, "Edit the problem, or start without --multigrid.")) << dumpOf(*box);
  EXPECT_EQ(c.NITER, 0);
  EXPECT_FALSE(std::filesystem::exists("RESULT."));
}

TEST_F(ShellTest, EscStopsTheRealDriverAndTheNextSolveGoesOn) {
  writeProblem();
  // Esc is waiting when the driver first looks; the next solve continues the run.
  script.pause().type("s").key(kKeyEsc).pause();
  script.type("s").key(kKeyEsc).pause();
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  EXPECT_EQ(c.NITER, 2);  // one iteration in each solve
  EXPECT_EQ(countSeen("Press any key to continue..."), 0);
}

TEST_F(ShellTest, EscInASolveReturnsToTheMenuAtOnce) {
  writeProblem();
  SolveLog::polls = 0;
  actions.solve = [](kav::Run&, SolveMonitor& monitor) {
    monitor.started();
    for (int i = 0; i < 100000; ++i) {
      monitor.progress(" Iteration :");
      ++SolveLog::polls;
      if (monitor.stopRequested()) {
        monitor.finished(SolveEnd::Interrupted);
        return SolveEnd::Interrupted;
      }
    }
    monitor.finished(SolveEnd::Converged);
    return SolveEnd::Converged;
  };
  script.pause().type("s").key(kKeyEsc).pause();
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  EXPECT_EQ(SolveLog::polls, 1);
  EXPECT_EQ(countSeen("Press any key to continue..."), 0);
}

TEST_F(ShellTest, FileErrorInAMenuBecomesAMessageAndTheProgramGoesOn) {
  writeProblem();
  actions.solve = [](kav::Run&, SolveMonitor&) -> SolveEnd { throw FileError("RESULT.", "Permission denied"); };
  actions.fileMenu = [](Screen&, FlowCase&) {
    throw FileError("PHIDAT.SAV", "line 3: expected a number for the field values of UVEL, found nothing at all");
  };
  script.pause().type("s").key(kKeyEnter).type("f").key(kKeyEnter);
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* box = seenWith("Cannot use the file RESULT.");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(showsText(*box, "Permission denied"));
  EXPECT_TRUE(showsText(*box, "[ Ok ]"));
  const ScreenImage* longer = seenWith("Cannot use the file PHIDAT.SAV");
  ASSERT_NE(longer, nullptr);
  // A reason wider than the box goes on over the next line, whole words kept.
  EXPECT_TRUE(showsText(*longer, "line 3: expected a number for the field values of UVEL,"));
  EXPECT_TRUE(showsText(*longer, "found nothing at all"));
}

TEST_F(ShellTest, ReportNamingTheProblemFileIsToldInABoxAndNothingIsWritten) {
  writeProblem({{51, "5"}, {122, "PROB.INP"}});
  const std::string problem = test::readFile("PROB.INP");
  script.pause().type("s").key(kKeyEnter);
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions), 0);
  const ScreenImage* box = seenWith("Cannot use the file PROB.INP");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(showsText(*box, "is the problem file; the report is not written over it"));
  EXPECT_EQ(test::readFile("PROB.INP"), problem);
  EXPECT_EQ(test::listFolder(), std::vector<std::string>{"PROB.INP"});
}

TEST_F(ShellTest, GridCheckPasses48AndStops49) {
  struct Case {
    const char *nptx, *npty;
    const char* first;  // nullptr: passes
  };
  const Case cases[] = {
      {"48", "48", nullptr},
      {"49", "48", "Grid points in X is larger than MAX allowed."},
      {"48", "49", "Grid points in Y is larger than MAX allowed."},
      // 50 characters: the full stop does not fit.
      {"49", "49", "Grid points in X and Y are larger than MAX allowed"},
  };
  for (const Case& g : cases) {
    c = FlowCase{};
    script.seen.clear();
    writeProblem({{kLineNPTX, g.nptx}, {kLineNPTY, g.npty}});
    script.pause();
    if (g.first) {
      script.key(kKeyEnter);
      EXPECT_EQ(MAIN(v, run, actions), 1) << g.nptx << " " << g.npty;
      const ScreenImage* box = seenWith("Edit PROB.INP to fix this and re-run KAVITRN.");
      ASSERT_NE(box, nullptr);
      // Centred on the longest line in the message window (inside from column 10).
      const int first = static_cast<int>(std::string(g.first).size());
      const int x = (59 - std::max(first, 45)) / 2;
      EXPECT_EQ(rowOf(*box, 8, 10 + x, first), g.first) << dumpOf(*box);
      EXPECT_EQ(rowOf(*box, 8, 10 + x + first, 1), " ");
      EXPECT_EQ(rowOf(*box, 10, 10 + x, 26), "Max gridsize : [ 48 x  48]");
      EXPECT_EQ(countSeen(kMenuTitle), 0);
      EXPECT_EQ(row(8), std::string(80, ' '));
    } else {
      exitKeys();
      EXPECT_EQ(MAIN(v, run, actions), 0);
      EXPECT_EQ(countSeen("MAX allowed"), 0);
    }
    EXPECT_TRUE(script.empty());
  }
}

TEST_F(ShellTest, GridCheckRunsAgainAfterTheProblemMenu) {
  writeProblem();
  actions.problemMenu = [](ViewSession&, FlowCase& c, const ScreenBuffer&, const ProblemSource&) { c.NPTX = 49; };
  script.pause().type("e").key(kKeyEnter);
  EXPECT_EQ(MAIN(v, run, actions), 1);
  EXPECT_NE(seenWith("Grid points in X is larger than MAX allowed."), nullptr);
}

TEST_F(ShellTest, ProblemFileErrorsAtStartUpNameTheFileAndLine) {
  script.pause();
  try {
    MAIN(v, run, actions);
    FAIL() << "no PROB.INP, and no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "PROB.INP");
  }
  writeProblem({{kLineNPTX, "many"}});
  script.pause();
  try {
    MAIN(v, run, actions);
    FAIL() << "a bad line, and no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "PROB.INP");
    EXPECT_NE(std::string(e.what()).find("line 19"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace kav
