// Message boxes, status lines and the pause, in the program's message and input
// window geometry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "kit_fixture.hpp"
#include "ui/keys.hpp"
#include "ui/messages.hpp"
#include "ui/prompt.hpp"
#include "ui/screencells.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

constexpr int kMsg = 8;    // rows 6..13, columns 9..70
constexpr int kInput = 15; // rows 4..20, columns 5..75

class MessageTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(WDEFINE(scr, kMsg, 6, 9, 13, 70, kFrameBorder | kFrameWrap | kFrameScroll, 31));
    SETITLE(scr, kMsg, "Message from KAVITRON");
    ASSERT_TRUE(WDEFINE(scr, kInput, 4, 5, 20, 75, kFrameBorder | kFrameWrap | kFrameScroll, 31));
    // Something under the box, to see it come back.
    SCRCURSOR(scr, 0, 0);
    for (int r = 0; r < kScreenRows; ++r) {
      SCRCURSOR(scr, r, 0);
      SCRPRINT(scr, std::string(kScreenCols, static_cast<char>('a' + r % 26)));
    }
    SCRCURSOR(scr, 3, 4);
  }
};

TEST_F(MessageTest, WaitingBoxCentresItsLinesAndPutsTheScreenBack) {
  ScreenBuffer before;
  SCRSAVE(scr, before);
  SETATTR(scr, 0x4E);
  script.key(kKeyEnter);
  MESSAGE(scr, {"Grid points in X is larger than MAX allowed.", "Edit PROB.INP to fix this and re-run KAVITRN.",
           "Max gridsize : [ 48 x  48]"},
          3, true, kMsg);
  ASSERT_EQ(script.seen.size(), 1u);
  const ScreenImage& box = script.seen[0];
  // W = 59, the longest line 45: the lines start at inside column 7 (screen 17).
  EXPECT_EQ(rowOf(box, 7, 10, 60), std::string(60, ' '));
  EXPECT_EQ(rowOf(box, 8, 17, 44), "Grid points in X is larger than MAX allowed.");
  EXPECT_EQ(rowOf(box, 9, 17, 45), "Edit PROB.INP to fix this and re-run KAVITRN.");
  EXPECT_EQ(rowOf(box, 10, 17, 26), "Max gridsize : [ 48 x  48]");
  EXPECT_EQ(rowOf(box, 11, 34, 8), " [ Ok ] ");  // column 9 + (59 - 6) / 2 = 35
  EXPECT_EQ(box.cells[11][35].attr, 121);
  EXPECT_EQ(rowOf(box, 6, 9, 62).substr(0, 3), "+[ ");
  EXPECT_EQ(script.beeps, 1);

  ScreenBuffer after;
  SCRSAVE(scr, after);
  EXPECT_EQ(0, std::memcmp(before.cells, after.cells, sizeof before.cells)) << dump();
  EXPECT_EQ(after.row, before.row);
  EXPECT_EQ(after.col, before.col);
  EXPECT_EQ(GETATTR(scr), 7);
}

TEST_F(MessageTest, OkSitsOneColumnLeftOfASingleYesNoButton) {
  script.key(kKeyEnter).key(kKeyEnter);
  MESSAGE(scr, {}, 0, true, kMsg);
  YORN(scr, {}, 0, {"[ Ok ]"}, 1, kMsg);
  ASSERT_EQ(script.seen.size(), 2u);
  EXPECT_EQ(rowOf(script.seen[0], 11, 35, 6), "[ Ok ]");
  EXPECT_EQ(rowOf(script.seen[1], 11, 36, 6), "[ Ok ]");
  for (int r = 7; r <= 10; ++r) EXPECT_EQ(rowOf(script.seen[0], r, 10, 60), std::string(60, ' ')) << r;
}

TEST_F(MessageTest, BoxWithoutWaitStays) {
  MESSAGE(scr, {"Help file not found... "}, 1, false, kMsg);  // no key in the script: must not wait
  EXPECT_EQ(row(8, 28, 22), "Help file not found...");  // (59 - 22) / 2 = 18
  EXPECT_EQ(script.beeps, 1);
}

TEST_F(MessageTest, StatusLineRightAlignsInFifty) {
  WCLEAR(scr, kInput);
  MESSAGET(scr, "Default assumed ... ", kInput);
  EXPECT_EQ(row(6, 6, 54), "  > " + std::string(30, ' ') + "Default assumed ... ");
  MESSAGET(scr, std::string(60, 'x'), kInput);  // a longer text is cut to 50
  EXPECT_EQ(row(7, 6, 56), "  > " + std::string(50, 'x') + "  ");
  EXPECT_FALSE(cursorState(scr).visible);
}

TEST_F(MessageTest, PauseLeavesARowAndDiscardsTypeAhead) {
  WCLEAR(scr, kInput);
  WLINE(scr, kInput, " line");
  CURSOROFF(scr);
  script.type("a").pause().type("b");  // "a" was typed ahead, "b" is the answer
  PAUSEW(scr, kInput);
  EXPECT_TRUE(script.empty());
  EXPECT_EQ(row(6, 6, 4), "line");
  EXPECT_EQ(row(7, 6, 30), std::string(30, ' '));
  EXPECT_EQ(row(8, 6, 30), "Press any key to continue...  ");
  EXPECT_FALSE(script.seen.back().cursor.visible);
  EXPECT_TRUE(cursorState(scr).visible);
}

}  // namespace
}  // namespace kav
