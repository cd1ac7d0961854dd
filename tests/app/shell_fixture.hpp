#pragma once
// Whole dialogues of the program with a scripted keyboard, run in a scratch folder
// that holds the problem file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/shell.hpp"
#include "core/flowstate.hpp"
#include "graphics/listview.hpp"
#include "run/run.hpp"
#include "../ui/kit_fixture.hpp"
#include "support/scratch.hpp"
#include "ui/keys.hpp"
#include "views/viewsession.hpp"

namespace kav {

class ShellTest : public KitTest {
 protected:
  void TearDown() override {
    run.io().units.closeAll();
    KitTest::TearDown();
  }

  // PROB.INP from the lid-driven example, with value lines replaced (line number, text).
  void writeProblem(std::initializer_list<std::pair<int, const char*>> changes = {}) {
    std::ifstream in(KAV_SOURCE_DIR "/examples/lid-driven.inp");
    ASSERT_TRUE(in.good());
    std::ofstream out("PROB.INP");
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      for (const auto& [at, text] : changes) {
        if (at == n) line = text;
      }
      out << line << "\n";
    }
  }
  static constexpr int kLineNPTX = 19;
  static constexpr int kLineNPTY = 21;

  // From the main menu to the end: Exit, then "[ Yes ]".
  ScriptedBackend& exitKeys() { return script.key(kKeyEnd).key(kKeyEnter).key(kKeyEnter); }

  // The screens seen at key waits, in order, that show text.
  int countSeen(std::string_view text) const {
    int n = 0;
    for (const ScreenImage& s : script.seen) n += showsText(s, text) ? 1 : 0;
    return n;
  }

  test::ScratchDir dir_;                      // the working folder of the test
  kav::Run run;                               // the run the program drives
  FlowCase& c = run.flowCase();               // its case
  MainMenuActions actions = screenActions();  // what the main menu runs: a test may put its own
  ListSink pictures;                          // what the menus showed
  ViewSession v{scr, pictures};
};

}  // namespace kav
