// One line of text typed at a window cursor, and the prompt around it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kit_fixture.hpp"
#include "ui/editor.hpp"
#include "ui/keys.hpp"
#include "ui/screencells.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

constexpr int kName = 17;  // rows 6..10, columns 12..67: inside row r is screen row 7 + r

class LineInputTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(WDEFINE(scr, kName, 6, 12, 10, 67, kFrameBorder | kFrameScroll, 31));
    WCLEAR(scr, kName);
    WLINE(scr, kName, " File name [PHIDAT.] ? ");  // typing starts at inside column 22
  }
  std::string typedRow() { return row(8, 13, 54); }
  static std::string pad(std::string s) {
    s.resize(54, ' ');
    return s;
  }
};

TEST_F(LineInputTest, EchoesAfterThePromptAndKeepsBlanks) {
  script.type(" run 1 ").key(kKeyEnter);
  std::string text = "old";
  bool escaped = true;
  INPUTCHR(scr, kName, text, escaped);
  EXPECT_EQ(text, " run 1 ");
  EXPECT_FALSE(escaped);
  EXPECT_EQ(typedRow(), pad("File name [PHIDAT.] ?  run 1"));
  int r = 0, c = 0;
  WGETCUR(scr, kName, r, c);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(c, 22 + 7);
}

TEST_F(LineInputTest, BackspaceTakesBackTheLastCharacter) {
  script.type("abc").key(kKeyBackspace).key(kKeyBackspace).type("Z").key(kKeyBackspace).key(kKeyBackspace)
      .key(kKeyBackspace).type("q").key(kKeyEnter);
  std::string text;
  bool escaped = false;
  INPUTCHR(scr, kName, text, escaped);
  EXPECT_EQ(text, "q");
  EXPECT_EQ(typedRow(), pad("File name [PHIDAT.] ? q"));
  EXPECT_EQ(script.beeps, 0);  // Backspace on an empty line does nothing
  // After the first two Backspaces the cells were blanked and the cursor went back.
  EXPECT_EQ(rowOf(script.seen[5], 8, 13, 54), pad("File name [PHIDAT.] ? a"));
  EXPECT_EQ(script.seen[5].col, 13 + 23);
}

TEST_F(LineInputTest, TakesNoMoreThanTheLimit) {
  script.type("abcdefg").key(kKeyEnter);
  std::string text;
  bool escaped = false;
  INPUTCHR(scr, kName, text, escaped, 5);
  EXPECT_EQ(text, "abcde");
  EXPECT_EQ(typedRow(), pad("File name [PHIDAT.] ? abcde"));
  EXPECT_EQ(script.beeps, 0);
}

TEST_F(LineInputTest, TakesNoMoreThanTheRowShows) {
  // 32 columns are left after the prompt: the 33rd character would never be seen.
  const std::string typed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
  script.type(typed).key(kKeyEnter);
  std::string text;
  bool escaped = false;
  INPUTCHR(scr, kName, text, escaped);
  EXPECT_EQ(text, typed.substr(0, 32));
  EXPECT_EQ(typedRow(), "File name [PHIDAT.] ? " + typed.substr(0, 32));
  EXPECT_EQ(script.beeps, 0);
}

TEST_F(LineInputTest, EscGivesABlankTextAndOtherKeysBeep) {
  script.type("abc").key(kKeyUp).key(fnKey(5)).key(Key{3, kClsControl}).key(kKeyEsc);
  std::string text;
  bool escaped = false;
  INPUTCHR(scr, kName, text, escaped);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(text, "");
  EXPECT_EQ(script.beeps, 3);
}

TEST_F(LineInputTest, ReadCharPromptsAndPutsTheScreenBack) {
  ScreenBuffer before;
  SCRSAVE(scr, before);
  script.type("base").key(kKeyEnter);
  EXPECT_EQ(READCHAR(scr, "Name: ", kName), "base");
  const ScreenImage& asked = script.seen[0];
  EXPECT_EQ(rowOf(asked, 7, 13, 54), std::string(54, ' '));  // cleared
  EXPECT_EQ(rowOf(asked, 8, 13, 54), pad("Name:"));
  EXPECT_EQ(asked.col, 13 + 6);
  EXPECT_TRUE(asked.cursor.visible);
  ScreenBuffer after;
  SCRSAVE(scr, after);
  EXPECT_EQ(0, std::memcmp(before.cells, after.cells, sizeof before.cells));

  script.type("x").key(kKeyEsc);
  EXPECT_EQ(READCHAR(scr, "Name: ", kName), "");
}

}  // namespace
}  // namespace kav
