// What the two commands of the README build: `make run` the program alone, `make
// test` everything. Each build command the Makefile would give is asked, with the
// build tool's own dry run over this build folder, what it would make from scratch.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tmux_pane.hpp"

namespace kav {
namespace {

namespace fs = std::filesystem;

class MakeTargets : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(build_ / "Makefile")) GTEST_SKIP() << "the dry run needs the Makefile generator";
    if (std::system("make --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "make is missing";
  }

  // The "cmake --build" line that `make -n goal` prints for this build folder.
  std::string buildCommand(const std::string& goal) const {
    std::istringstream lines(shellOutput("make -n -C " + shellQuote(KAV_SOURCE_DIR) + " " + goal +
                                         " BUILD=" + shellQuote(build_.string()) + " 2>&1"));
    std::string found, line;
    while (std::getline(lines, line)) {
      if (line.rfind("cmake --build ", 0) == 0) {
        EXPECT_TRUE(found.empty()) << "two builds in make " << goal;
        found = line;
      }
    }
    return found;
  }

  // What that command would do from scratch: every step, none run.
  static std::string wouldDo(const std::string& command) { return shellOutput(command + " -- -n -B 2>&1"); }

  const fs::path build_ = fs::path(KAV_BINARY).parent_path();
};

TEST_F(MakeTargets, RunBuildsTheProgramAloneAndTestBuildsTheRest) {
  const std::string run = buildCommand("run");
  ASSERT_FALSE(run.empty());
  const std::string forRun = wouldDo(run);
  EXPECT_NE(forRun.find("kavitron.dir"), std::string::npos) << forRun;
  EXPECT_NE(forRun.find("KAVITRON.HLP"), std::string::npos) << forRun;  // the help text comes with it
  EXPECT_EQ(forRun.find("kavitron_tests"), std::string::npos) << run;
  EXPECT_EQ(forRun.find("kavitron_bench"), std::string::npos) << run;

  const std::string test = buildCommand("test");
  ASSERT_FALSE(test.empty());
  const std::string forTest = wouldDo(test);
  EXPECT_NE(forTest.find("kavitron_tests"), std::string::npos) << test;
  EXPECT_NE(forTest.find("kavitron.dir"), std::string::npos) << test;
}

}  // namespace
}  // namespace kav
