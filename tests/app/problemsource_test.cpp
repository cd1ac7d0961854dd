// Where the screen's problem comes from: the command line's settings are the values
// the program starts with; a reset reads the file alone.
#include <gtest/gtest.h>

#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "problem/input.hpp"
#include "shell_fixture.hpp"

namespace kav {
namespace {

TEST_F(ShellTest, TheProgramStartsWithTheSettingsAndAResetReadsTheFileAlone) {
  writeProblem();
  script.pause();
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions, ProblemSource{{"RENUM=400", "NPTX=30"}, ""}), 0);
  EXPECT_EQ(c.RENUM, 400.0F);
  EXPECT_EQ(c.NPTX, 30);

  script.pause().type("e").type("r").type("m");  // Edit Prob, Reset Problem, back
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions, ProblemSource{{"RENUM=400", "NPTX=30"}, ""}), 0);
  EXPECT_EQ(c.RENUM, 100.0F);
  EXPECT_EQ(c.NPTX, 48);
}

// With a case file, the reset reads that file again, not PROB.INP.
TEST_F(ShellTest, AResetReadsTheCaseFile) {
  writeProblem({{44, "300.0"}});
  std::ifstream in("PROB.INP");
  writeCaseFile(readProblemSettings(in, "PROB.INP"), "c.toml");
  test::writeLines("PROB.INP", {"not a problem"});  // read, it would be refused
  script.pause().type("e").type("r").type("m");
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions, ProblemSource{{"RENUM=400"}, "c.toml"}), 0);
  EXPECT_EQ(c.RENUM, 300.0F);
}

// Alter Problem edits the case file, its name in the editor's title.
TEST_F(ShellTest, AlterProblemEditsTheCaseFile) {
  writeProblem();
  std::ifstream in("PROB.INP");
  writeCaseFile(readProblemSettings(in, "PROB.INP"), "c.toml");
  script.pause().type("e").type("a").key(kKeyEsc).type("m");  // Edit Prob, Alter Problem, leave the editor
  exitKeys();
  EXPECT_EQ(MAIN(v, run, actions, ProblemSource{{}, "c.toml"}), 0);
  const ScreenImage* editing = seenWith("[c.toml]  **  ESC aborts, F2 exits with save");
  ASSERT_NE(editing, nullptr);
  EXPECT_TRUE(showsText(*editing, "[walls.north]"));
}

TEST_F(ShellTest, ABadSettingEndsTheStartUpAsABadFileDoes) {
  writeProblem();
  script.pause();
  try {
    MAIN(v, run, actions, ProblemSource{{"RENUMM=400"}, ""});
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "--set: unknown setting RENUMM (did you mean RENUM?)");
  }
  EXPECT_EQ(c.NPTX, 3);  // nothing of the case changed
}

}  // namespace
}  // namespace kav
