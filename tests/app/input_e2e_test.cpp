// Dialogues in a real terminal (tmux at 80 x 25, TERM=tmux-256color): the report
// viewer in a case folder holding a LIST.COM of its own and before any report is
// written, and a base name typed past the end of its row.
#include "e2e_fixture.hpp"

namespace kav {
namespace {

namespace fs = std::filesystem;

class InputEndToEnd : public EndToEnd {
 protected:
  // The program with PATH naming the working folder first and a "less" of the
  // test's own after it: the top of the file, then Enter ends it.
  std::string viewerCommandLine() const {
    fs::create_directory(dir_ / "bin");
    const fs::path less = dir_ / "bin" / "less";
    test::writeLines(less, {"#!/bin/sh", "/usr/bin/head -n 12 \"$1\"", "read answer"});
    fs::permissions(less, fs::perms::owner_all);
    return "env -u PAGER -u KAVITRON_VIEWER PATH=" + shellQuote(".:" + (dir_ / "bin").string()) + " " +
           shellQuote(KAV_BINARY) + "; echo \"status:$?:\"";
  }
};

TEST_F(InputEndToEnd, ReportViewerTellsAMissingReportAndNeverRunsTheCaseFoldersProgram) {
  writeLidDriven("3");  // a short solve
  // A field saved by an earlier run whose report is gone.
  ASSERT_EQ(test::runKavitron(dir_, "--batch --quiet --save F.SAV").status, 3);
  fs::remove(dir_ / "RESULT.");
  // Someone else's case folder: a LIST.COM of theirs.
  test::writeLines(dir_ / "LIST.COM", {"#!/bin/sh", "touch " + shellQuote((dir_ / "ran").string())});
  fs::permissions(dir_ / "LIST.COM", fs::perms::owner_all);

  TmuxPane pane(dir_.string(), "report");
  ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(pane, viewerCommandLine()));
  ASSERT_NO_FATAL_FAILURE(readFieldByName(pane, "F.SAV"));

  ASSERT_NO_FATAL_FAILURE(viewReport(pane));
  ASSERT_TRUE(pane.waitForText("Report file [RESULT.] not found.")) << pane.last();
  ASSERT_NO_FATAL_FAILURE(okBackFromTheViewMenu(pane));

  ASSERT_NO_FATAL_FAILURE(solveFromTheMainMenu(pane));
  ASSERT_NO_FATAL_FAILURE(viewReport(pane));
  ASSERT_TRUE(pane.waitForText("ABSOLUTE RESIDUAL SOURCE SUMS")) << pane.last();  // our "less" on it
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("View Menu") == std::string::npos; }, 5000));
  ASSERT_NO_FATAL_FAILURE(exitFromTheMainMenu(pane));
  EXPECT_FALSE(fs::exists(dir_ / "ran")) << "the case folder's LIST.COM ran";
}

TEST_F(InputEndToEnd, BaseNameTakesNoMoreThanItsRowShows) {
  writeLidDriven("3");  // a short solve
  TmuxPane pane(dir_.string(), "base");
  ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(pane, commandLine()));
  ASSERT_NO_FATAL_FAILURE(toTheBaseNameOfU(pane));
  const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst";  // 46
  pane.type(typed);
  // The row holds 27 of them, up to the window's border.
  ASSERT_TRUE(pane.waitForText("[Enter aborts]: " + typed.substr(0, 27) + "│")) << pane.last();
  pane.keys("Enter");
  const std::string base = typed.substr(0, 27);
  ASSERT_TRUE(pane.waitForText("File [" + base + ".U  ] created.")) << pane.last();
  EXPECT_TRUE(fs::exists(dir_ / (base + ".U")));
  EXPECT_TRUE(fs::exists(dir_ / (base + ".VEL")));
  EXPECT_FALSE(fs::exists(dir_ / (typed + ".U")));
  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForText(" U - Velocity ")) << pane.last();
  pane.type("e");
  ASSERT_TRUE(pane.waitForText(" Save Flow field ")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  ASSERT_NO_FATAL_FAILURE(exitFromTheMainMenu(pane));
  expectTerminalSane(pane);
}

}  // namespace
}  // namespace kav
