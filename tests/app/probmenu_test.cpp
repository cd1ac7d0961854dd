// The problem menu with a scripted keyboard: reset, the confirmation box, and the
// solution-parameter dialogue.
#include "app/probmenu.hpp"

#include <fstream>

#include "app/shell.hpp"
#include "core/flowstate.hpp"
#include "core/streamfunction.hpp"
#include "graphics/listview.hpp"
#include "graphics/plotdev.hpp"
#include "problem/input.hpp"
#include "shell_fixture.hpp"
#include "support/solve.hpp"
#include "ui/keys.hpp"
#include "ui/screencells.hpp"
#include "views/caseview.hpp"
#include "views/plotvectr.hpp"
#include "views/viewplots.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

class ProbMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    writeProblem({{51, "3"}});
    INPUT(c);
    WININIT(scr);
  }
  ScreenBuffer startScreen;  // what a grid check that ends the program puts back

  // A run that exists: three iterations solved, then a setting changed by hand.
  void solved() {
    test::solve(c);
    ASSERT_FALSE(c.FRESH);
    c.URFU = 0.3F;
  }
};

TEST_F(ProbMenuTest, ResetBeforeAnySolveActsWithoutAsking) {
  c.URFU = 0.3F;
  script.type("r").type("m");
  PROBMENU(v, c, startScreen);
  EXPECT_FLOAT_EQ(c.URFU, 0.7F);  // as the file says
  EXPECT_TRUE(c.FRESH);
  EXPECT_EQ(countSeen("This will discard current calculations"), 0);
}

// The layout chosen on the command line outlives a reset: the grid read again is uniform.
TEST_F(ProbMenuTest, ResetKeepsTheUniformLayout) {
  c.LAYOUT = GridLayout::Uniform;
  script.type("r").type("m");
  PROBMENU(v, c, startScreen);
  EXPECT_EQ(c.LAYOUT, GridLayout::Uniform);
  const float h = c.LBOX / static_cast<float>(c.NPTX - 2);
  EXPECT_NEAR(c.XNODE(2), 0.5F * h, 1e-6);
  EXPECT_NEAR(c.XNODE(3) - c.XNODE(2), h, 1e-6);
}

TEST_F(ProbMenuTest, ConfirmationBoxAppearsOnlyWithARunAndNoChangesNothing) {
  solved();
  script.type("r").key(kKeyRight).key(kKeyEnter).type("m");  // "[ No  ]"
  PROBMENU(v, c, startScreen);
  const ScreenImage* box = seenWith("This will discard current calculations");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(showsText(*box, "and reset problem parameters. Proceed?"));
  EXPECT_TRUE(showsText(*box, "[ Yes ]   [ No  ]"));
  EXPECT_FLOAT_EQ(c.URFU, 0.3F);
  EXPECT_EQ(c.NITER, 3);
  EXPECT_FALSE(c.FRESH);
}

TEST_F(ProbMenuTest, ConfirmedResetStartsTheRunAgain) {
  solved();
  c.NTSTEP = 2;
  c.TIMEV = 0.2F;
  script.type("r").key(kKeyEnter).type("m");  // "[ Yes ]"
  PROBMENU(v, c, startScreen);
  EXPECT_FLOAT_EQ(c.URFU, 0.7F);
  EXPECT_EQ(c.NITER, 0);
  EXPECT_EQ(c.NTSTEP, 0);
  EXPECT_EQ(c.TIMEV, 0.0F);
  EXPECT_TRUE(c.FRESH);
}

// A re-read grid that does not fit ends the program with the grid message before the
// sketch (or anything else) can draw from beyond the arrays.
TEST_F(ProbMenuTest, ReReadGridTooLargeEndsTheProgramBeforeTheSketch) {
  for (const char* nptx : {"60", "1000000"}) {
    SCOPED_TRACE(nptx);
    script.seen.clear();
    writeProblem({{19, nptx}});
    script.type("r").key(kKeyEnter);  // Reset, then Ok on the message
    try {
      PROBMENU(v, c, startScreen);
      ADD_FAILURE() << "the program went on";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 1);
    }
    EXPECT_NE(seenWith("Grid points in X is larger than MAX allowed."), nullptr);
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(countSeen("Problem Menu"), 1);  // the menu never came back
  }
}

// A reset to another grid sizes every array to it under the largest capacity: the
// sketch draws it at once, and after the geometry the solve and the pictures run on it
// with the zoom window of the old grid (kept, and clamped to the new one).
TEST_F(ProbMenuTest, ResetToAnotherGridSizesTheArraysToIt) {
  c.MAXNODES = 2049;
  solved();
  PlotWin window;
  ZOOMINIT(caseView(c), window);  // 2 .. 47 each way
  writeProblem({{51, "3"}, {kLineNPTX, "12"}, {kLineNPTY, "30"}, {106, "6"}, {108, "6"}});
  script.type("r").key(kKeyEnter).type("v").pause().key(kKeyEnter).type("m");  // Yes, the sketch, a key
  PROBMENU(v, c, startScreen);
  ASSERT_EQ(pictures.shown.size(), 1U);
  int gridLines = 0;
  for (const GItem& l : pictures.shown[0]) gridLines += l.kind == GItem::LINE && l.color == ICOLGR;
  EXPECT_EQ(gridLines, 10 + 28);  // a line through each interior row and column of the new grid
  EXPECT_EQ(c.XNODE.size(), 12);
  EXPECT_EQ(c.YNODE.size(), 30);
  EXPECT_EQ(c.UVEL.rows(), 12);
  EXPECT_EQ(c.UVEL.cols(), 30);
  run.reinitIfPending();
  EXPECT_EQ(test::solve(c), SolveEnd::IterationLimit);
  EXPECT_EQ(c.NITER, 3);
  CALPSI(c, c.STRFN);
  GDevice vectors, streamlines;
  EXPECT_TRUE(PLOTVECTR(vectors, caseView(c), PlotSet{}, window));
  EXPECT_TRUE(STREAMLINES(streamlines, caseView(c), PlotSet{}, window));
}

// A line that cannot be read and a value no run can be sound with are told alike.
TEST_F(ProbMenuTest, ResetFromABrokenFileSaysWhyAndKeepsTheProblem) {
  const struct {
    int line;
    const char* text;
    const char* why;
  } cases[] = {
      {19, "many", "line 19: expected an integer for NPTX"},
      {23, "1.0", "line 23: XSTRCH: the stretching factor must be above 1"},
      {82, "0", "line 82: ISOLP: the solver must be 1 (line-by-line) or 2"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.line);
    script.seen.clear();
    c = FlowCase{};
    writeProblem({{51, "3"}});
    INPUT(c);
    solved();
    writeProblem({{t.line, t.text}});
    script.type("r").key(kKeyEnter).key(kKeyEnter).type("m");  // Yes, then Ok on the message
    PROBMENU(v, c, startScreen);
    const ScreenImage* box = seenWith("Cannot use the file PROB.INP");
    ASSERT_NE(box, nullptr) << dumpOf(script.shown);
    EXPECT_TRUE(showsText(*box, t.why)) << dumpOf(*box);
    EXPECT_FLOAT_EQ(c.URFU, 0.3F);
    EXPECT_EQ(c.NITER, 3);
    EXPECT_FALSE(c.FRESH);
  }
}

// Every question answered N, and then every question Y with Enter at each prompt:
// nothing changes either way.
TEST_F(ProbMenuTest, DialogueKeepsEveryValueOnNoOrOnEnter) {
  solved();
  const SolvSel solvers = c;
  const Relax relax = c;
  const Sweeps sweeps = c;
  const int maxit = c.MAXIT, imon = c.IMON, jmon = c.JMON, ipref = c.IPREF, jpref = c.JPREF, nitpri = c.NITPRI,
            nstpri = c.NSTPRI;
  const float sormax = c.SORMAX;
  const bool incal[5] = {c.INCALU, c.INCALV, c.INCALP, c.INCALT, c.INPRO};
  script.type("s");
  for (int q = 0; q < 9; ++q) script.type("n").key(kKeyEnter);
  script.type("s");
  const int prompts[9] = {4, 4, 5, 2, 2, 1, 1, 1, 1};
  for (int q = 0; q < 9; ++q) {
    script.type("y").key(kKeyEnter);
    for (int p = 0; p < prompts[q]; ++p) script.key(kKeyEnter);
  }
  script.type("m");
  PROBMENU(v, c, startScreen);
  EXPECT_TRUE(script.empty());
  EXPECT_NE(seenWith("Alter Solution Parameters ... "), nullptr);
  EXPECT_NE(seenWith("Time print index ? "), nullptr);
  EXPECT_EQ(c.URFU, relax.URFU);
  EXPECT_EQ(c.URFT, relax.URFT);
  EXPECT_EQ(c.LITERP, sweeps.LITERP);
  EXPECT_EQ(c.ISOLU, solvers.ISOLU);
  EXPECT_EQ(c.MAXIT, maxit);
  EXPECT_EQ(c.SORMAX, sormax);
  EXPECT_EQ(c.IMON, imon);
  EXPECT_EQ(c.JMON, jmon);
  EXPECT_EQ(c.IPREF, ipref);
  EXPECT_EQ(c.JPREF, jpref);
  EXPECT_EQ(c.NITPRI, nitpri);
  EXPECT_EQ(c.NSTPRI, nstpri);
  const bool now[5] = {c.INCALU, c.INCALV, c.INCALP, c.INCALT, c.INPRO};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(now[k], incal[k]) << k;
  EXPECT_FALSE(c.FRESH);  // the run goes on with the settings
  EXPECT_EQ(c.NITER, 3);
}

TEST_F(ProbMenuTest, DialogueChangesWhatIsTypedWithinItsRange) {
  script.type("s");
  script.type("y").key(kKeyEnter).type("0.5").key(kKeyEnter).key(kKeyEnter).key(kKeyEnter).key(kKeyEnter);  // URFU
  for (int q = 0; q < 3; ++q) script.type("n").key(kKeyEnter);
  script.type("y").key(kKeyEnter).type("60").key(kKeyEnter).type("7").key(kKeyEnter);  // IMON beyond NPTX-1, then 7
  script.key(kKeyEnter);                                                   // JMON kept
  script.type("y").key(kKeyEnter).type("12").key(kKeyEnter);             // MAXIT
  for (int q = 0; q < 3; ++q) script.type("n").key(kKeyEnter);
  script.type("m");
  PROBMENU(v, c, startScreen);
  EXPECT_FLOAT_EQ(c.URFU, 0.5F);
  EXPECT_EQ(c.IMON, 7);
  EXPECT_EQ(c.JMON, 24);
  EXPECT_EQ(c.MAXIT, 12);
}

}  // namespace
}  // namespace kav
