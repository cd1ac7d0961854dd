// The view menu in a real terminal (tmux at 80 x 25, TERM=tmux-256color): a vector
// picture in braille cells and the text screen back after it, and the report viewer
// refusing before a solve and running the viewer on the report after one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_fixture.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

// Braille patterns are U+2800 .. U+28FF: E2 A0..A3 xx in UTF-8.
int brailleCells(const std::string& screen) {
  int n = 0;
  for (size_t i = 0; i + 2 < screen.size(); ++i) {
    const auto b0 = static_cast<unsigned char>(screen[i]), b1 = static_cast<unsigned char>(screen[i + 1]);
    if (b0 == 0xE2 && b1 >= 0xA0 && b1 <= 0xA3) ++n;
  }
  return n;
}

class ViewEndToEnd : public EndToEnd {
 protected:
  void SetUp() override {
    EndToEnd::SetUp();
    fs::create_directory(dir_ / "bin");
  }

  // The program with none of the user's pagers to find and a viewer of the test's
  // own, the same on every machine: the top of the file, then Enter ends it.
  std::string viewerCommandLine() const {
    const fs::path show = dir_ / "bin" / "show";
    test::writeLines(show, {"#!/bin/sh", "/usr/bin/head -n 12 \"$1\"", "read answer"});
    fs::permissions(show, fs::perms::owner_all);
    return "env -u PAGER KAVITRON_VIEWER=show PATH=" + shellQuote((dir_ / "bin").string()) + " " +
           shellQuote(KAV_BINARY) + "; echo \"status:$?:\"";
  }
};

TEST_F(ViewEndToEnd, VectorsPlotInBrailleThenTheViewMenuAsItWas) {
  writeLidDriven("2000");
  TmuxPane pane(dir_.string(), "vectors");
  ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(pane, viewerCommandLine()));
  pane.type("v");
  ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
  const std::string menu = pane.screen();
  EXPECT_NE(menu.find("│  Vectors plot        │"), std::string::npos) << menu;

  pane.type("v");
  ASSERT_TRUE(pane.waitForText("Strike Any Key to Continue ...")) << pane.last();
  const std::string picture = pane.last();
  EXPECT_NE(picture.find("VELOCITY VECTORS"), std::string::npos) << picture;
  EXPECT_NE(picture.find("Vector norm range"), std::string::npos) << picture;
  EXPECT_GT(brailleCells(picture), 150) << picture;  // the frame (about 120 cells) and the arrows, one to three cells by two
  EXPECT_EQ(picture.find("View Menu"), std::string::npos) << picture;

  pane.type("x");
  ASSERT_TRUE(pane.waitFor([&](const std::string& s) { return s == menu; }, 5000))
      << "not the view menu as it was:\n" << pane.last();
  EXPECT_EQ(brailleCells(pane.last()), 0);

  pane.type("m");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("View Menu") == std::string::npos; }, 5000));
  ASSERT_NO_FATAL_FAILURE(exitFromTheMainMenu(pane));
}

TEST_F(ViewEndToEnd, AResizeWhileAPictureIsUpDrawsThePictureAgainNotTheMenu) {
  writeLidDriven("2000");
  TmuxPane pane(dir_.string(), "resize");
  ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(pane, viewerCommandLine()));
  pane.type("v");
  ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
  pane.type("v");
  ASSERT_TRUE(pane.waitForText("Strike Any Key to Continue ...")) << pane.last();
  auto thePicture = [](const std::string& s) {
    return s.find("Strike Any Key to Continue ...") != std::string::npos && s.find("View Menu") == std::string::npos &&
           brailleCells(s) > 150;
  };
  for (auto [cols, rows] : {std::pair{100, 30}, std::pair{80, 25}}) {
    pane.resize(cols, rows);
    usleep(500 * 1000);  // the resize reaches the program; the menu would be up now
    ASSERT_TRUE(pane.waitFor(thePicture, 5000)) << cols << " x " << rows << ":\n" << pane.last();
  }
  pane.type("x");  // the program still waits for its key, then the menu comes back
  ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
  EXPECT_EQ(brailleCells(pane.last()), 0);
  pane.type("m");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("View Menu") == std::string::npos; }, 5000));
  ASSERT_NO_FATAL_FAILURE(exitFromTheMainMenu(pane));
}

TEST_F(ViewEndToEnd, ReportViewerRefusesBeforeASolveAndShowsTheReportAfterIt) {
  writeLidDriven("3");  // a short solve
  TmuxPane pane(dir_.string(), "report");
  ASSERT_NO_FATAL_FAILURE(startAtTheMainMenu(pane, viewerCommandLine()));
  ASSERT_NO_FATAL_FAILURE(viewReport(pane));
  ASSERT_TRUE(pane.waitForText("No results available yet-start calculations first.")) << pane.last();
  ASSERT_NO_FATAL_FAILURE(okBackFromTheViewMenu(pane));
  ASSERT_NO_FATAL_FAILURE(solveFromTheMainMenu(pane));
  ASSERT_TRUE(fs::exists(dir_ / "RESULT."));

  ASSERT_NO_FATAL_FAILURE(viewReport(pane));
  ASSERT_TRUE(pane.waitForText("MIXED CONVECTION CAVITY")) << pane.last();
  const std::string report = pane.last();
  EXPECT_NE(report.find("UTOP                              :  1.000E+00"), std::string::npos) << report;
  EXPECT_EQ(report.find("No results available"), std::string::npos) << report;
  EXPECT_EQ(report.find("View Menu"), std::string::npos) << report;

  pane.keys("Enter");
  ASSERT_TRUE(pane.waitForTextWithout("View velocity vector field", "MIXED CONVECTION CAVITY")) << pane.last();
  pane.type("m");
  ASSERT_TRUE(pane.waitFor([](const std::string& s) { return s.find("View Menu") == std::string::npos; }, 5000));
  ASSERT_NO_FATAL_FAILURE(exitFromTheMainMenu(pane));
}

}  // namespace
}  // namespace kav
