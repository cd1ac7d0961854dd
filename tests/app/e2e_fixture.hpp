#pragma once
// The built program in a real terminal: a scratch folder, the command line that notes
// the terminal modes before and after and the exit status, and the checks that the
// terminal came back sane.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch.hpp"
#include "tmux_pane.hpp"

namespace kav {

// The number of the last "Iteration :" line on the screen ("" when none).
inline std::string lastIteration(const std::string& screen) {
  size_t at = screen.rfind("Iteration :");
  if (at == std::string::npos) return {};
  size_t end = screen.find('\n', at);
  return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxPane::available()) GTEST_SKIP() << "tmux is missing: the end-to-end tests need it (apt-get install tmux)";
  }

  void copyExample(const char* name = "lid-driven") {
    std::filesystem::copy_file(std::string(KAV_SOURCE_DIR "/examples/") + name + ".inp", dir_ / "PROB.INP");
  }

  // Runs the program from the pane's shell with the terminal modes noted before and
  // after, and its exit status printed as "status:N:". The program runs under a shell
  // of its own, which notes its pid and reports the status however the program ends
  // (an interactive shell would drop the rest of the line after a Ctrl-C death).
  static std::string commandLine() {
    return "stty -a > before.txt; sh -c 'echo $$ > sh.pid; \"$0\"; echo \"status:$?:\"' " + shellQuote(KAV_BINARY) +
           "; stty -a > after.txt";
  }

  // The program's pid: the child of the shell that started it.
  pid_t programPid() {
    const std::string parent = test::readFile(dir_ / "sh.pid");
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
      std::string stat = test::readFile(e.path() / "stat");
      size_t close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream fields(stat.substr(close + 2));
      std::string state, ppid;
      fields >> state >> ppid;
      if (ppid + "\n" == parent) return std::stoi(e.path().filename().string());
    }
    return 0;
  }

  // Starts the program from the pane's shell and goes past the About box.
  void startAtTheMainMenu(TmuxPane& pane, const std::string& command) {
    pane.run(command);
    ASSERT_TRUE(pane.waitForText("K A V I T R O N")) << pane.last();
    pane.type("x");
    ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  }

  // The lid-driven example with its iteration limit (line 51) set.
  void writeLidDriven(const std::string& maxit) {
    std::vector<std::string> lines = test::exampleLines("lid-driven");
    lines.at(50) = maxit;
    test::writeLines(dir_ / "PROB.INP", lines);
  }

  // "View report file" from the main menu.
  void viewReport(TmuxPane& pane) {
    pane.type("v");
    ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
    pane.keys("Down Down Down Down");
    ASSERT_TRUE(pane.waitForText("View report file created by KAVIT")) << pane.last();
    pane.keys("Enter");
  }

  // "Solve Prob" from the main menu, run to its end, and the key that goes back.
  void solveFromTheMainMenu(TmuxPane& pane) {
    pane.type("s");
    ASSERT_TRUE(pane.waitForText("Press any key to continue...", 20000)) << pane.last();
    pane.type("x");
    ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  }

  // The view menu's "[ Ok ]" box answered, then back to the main menu.
  void okBackFromTheViewMenu(TmuxPane& pane) {
    pane.keys("Enter");  // "[ Ok ]"
    ASSERT_TRUE(pane.waitForText("View velocity vector field")) << pane.last();
    pane.type("m");
    ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  }

  // "Read Flow field" of the file menu by its typed name, then back at the main menu.
  void readFieldByName(TmuxPane& pane, const std::string& name) {
    pane.type("f");
    ASSERT_TRUE(pane.waitForText(" Read Flow field ")) << pane.last();
    pane.type("r");
    ASSERT_TRUE(pane.waitForText("ESC aborts, F5 lists directory")) << pane.last();
    pane.type(name);
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitForText("Flow field read in...")) << pane.last();
    pane.keys("Enter");
    pane.type("m");
    ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  }

  // "Save Flow field" of the file menu under a typed name, then back at the main menu.
  void saveFieldByName(TmuxPane& pane, const std::string& name) {
    pane.type("f");
    ASSERT_TRUE(pane.waitForText(" Save Flow field ")) << pane.last();
    pane.type("s");
    ASSERT_TRUE(pane.waitForText("File name [PHIDAT.] ?")) << pane.last();
    pane.type(name);
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitForText("Flow field saved...")) << pane.last();
    pane.keys("Enter");
    pane.type("m");
    ASSERT_TRUE(pane.waitForText("[ Main Menu   ]")) << pane.last();
  }

  // From the main menu to the base-name prompt of U's "Variable file".
  void toTheBaseNameOfU(TmuxPane& pane) {
    pane.type("f");
    ASSERT_TRUE(pane.waitForText(" Variable file ")) << pane.last();
    pane.type("v");
    ASSERT_TRUE(pane.waitForText(" U - Velocity ")) << pane.last();
    pane.type("u");
    ASSERT_TRUE(pane.waitForText("Enter data field basename [Enter aborts]:")) << pane.last();
  }

  // In the editor, just opened on PROB.INP: each value line (1-based, in rising order)
  // whose first `width` characters are replaced by `text`, then F2 saves.
  struct LineEdit {
    int line;
    int width;
    std::string text;
  };
  void editAndSave(TmuxPane& pane, const std::vector<LineEdit>& edits) {
    int at = 1;
    for (const LineEdit& e : edits) {
      for (; at < e.line; ++at) pane.keys("Down");
      pane.keys("Home");
      for (int k = 0; k < e.width; ++k) pane.keys("DC");
      pane.type(e.text);
    }
    pane.keys("F2");
  }

  // Exit, answered Yes: the program ends with status 0.
  void exitFromTheMainMenu(TmuxPane& pane) {
    pane.keys("End");
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitForText("Exit from KAVITRON?")) << pane.last();
    pane.keys("Enter");
    ASSERT_TRUE(pane.waitForText("status:0:")) << pane.last();
  }

  void expectTerminalSane(TmuxPane& pane) {
    ASSERT_TRUE(pane.waitFor([&](const std::string&) { return std::filesystem::exists(dir_ / "after.txt"); }, 3000));
    // The shell's prompt is back on the last line.
    ASSERT_TRUE(pane.waitFor(
        [](const std::string& screen) {
          std::string s = screen;
          while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
          return s.size() >= 4 && s.compare(s.size() - 4, 4, "kav$") == 0;
        },
        3000))
        << pane.last();
    std::string before = test::readFile(dir_ / "before.txt"), after = test::readFile(dir_ / "after.txt");
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(before, after) << "the terminal modes changed";
    // Back on the user's screen: the command line typed before the program is there.
    EXPECT_NE(pane.screen().find("stty -a > before.txt"), std::string::npos) << pane.screen();
  }

  test::ScratchDir scratch_;
  const std::filesystem::path dir_ = scratch_.path();
};

}  // namespace kav
