// Windows on the virtual screen: the carriage control of unit lines, wrap and scroll,
// borders and titles, and the whole-screen save.
#include <gtest/gtest.h>

#include "kit_fixture.hpp"
#include "ui/messages.hpp"
#include "ui/screencells.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

class WindowTest : public KitTest {
 protected:
  // Inside: rows 3..6, columns 11..20 (4 x 10).
  static constexpr int kId = 6;
  void define(int frame) { ASSERT_TRUE(WDEFINE(scr, kId, 2, 10, 7, 21, frame, 31)); }
  // Inside row r of the window, as text.
  std::string in(int r) { return row(3 + r, 11, 10); }
};

TEST_F(WindowTest, CarriageControlOfUnitLines) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  WLINE(scr, kId, " abc");     // blank: next row, so row 1 after a clear
  WLINE(scr, kId, "&de");      // stays after the cursor
  WLINE(scr, kId, "+X");       // column 0 of the same row
  WLINE(scr, kId, "0second");  // two rows down
  EXPECT_EQ(in(0), "          ");
  EXPECT_EQ(in(1), "Xbcde     ");
  EXPECT_EQ(in(2), "          ");
  EXPECT_EQ(in(3), "second    ");
  int r = 0, c = 0;
  WGETCUR(scr, kId, r, c);
  EXPECT_EQ(r, 3);
  EXPECT_EQ(c, 6);  // right after the last character
  int sr = 0, sc = 0;
  screenCursor(scr, sr, sc);
  EXPECT_EQ(sr, 6);
  EXPECT_EQ(sc, 17);  // the screen cursor follows the window written last
  EXPECT_EQ(screenAttr(scr, 4, 11), 31);
}

// A run's units write into the windows while the screen lends them, from the first
// window unit on; the units below it, the run's files, are left alone.
TEST_F(WindowTest, LentWindowsTakeTheRunsUnitLines) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  OutputUnits units;
  {
    const WindowLoan loan(scr, units);
    EXPECT_FALSE(units.attached(kFirstWindowUnit - 1));
    for (int u = kFirstWindowUnit; u <= kMaxWindow; ++u) EXPECT_TRUE(units.attached(u)) << u;
    units.write(kId, " lent");
    units.write(kId + 1, " window 7 is not defined: dropped");
  }
  EXPECT_FALSE(units.attached(kId));
  units.write(kId, " after the loan");
  EXPECT_EQ(in(1), "lent      ");  // a blank: the next row after the clear
  EXPECT_EQ(in(2), "          ");
}

TEST_F(WindowTest, UnitLinesKeepTrailingBlanksAndEmptyLinesOnlyMove) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  WLINE(scr, kId, " ab  ");
  int r = 0, c = 0;
  WGETCUR(scr, kId, r, c);
  EXPECT_EQ(c, 4);  // so that an answer typed next follows the blanks
  WLINE(scr, kId, "");
  WGETCUR(scr, kId, r, c);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(c, 0);
  EXPECT_EQ(in(2), "          ");
}

TEST_F(WindowTest, LongLinesWrapOrAreCut) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  WLINE(scr, kId, " 0123456789ABC");
  EXPECT_EQ(in(1), "0123456789");
  EXPECT_EQ(in(2), "ABC       ");

  define(kFrameBorder | kFrameScroll);
  WCLEAR(scr, kId);
  WLINE(scr, kId, " 0123456789ABC");
  EXPECT_EQ(in(1), "0123456789");
  EXPECT_EQ(in(2), "          ");
  EXPECT_EQ(row(4, 21, 1), "|");  // the border is untouched
}

TEST_F(WindowTest, BottomRowScrollsOrBeepsAndDrops) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  for (const char* l : {" one", " two", " three", " four", " five"}) WLINE(scr, kId, l);
  EXPECT_EQ(in(0), "two       ");
  EXPECT_EQ(in(3), "five      ");
  EXPECT_EQ(row(2, 10, 12), "+----------+");
  EXPECT_EQ(script.beeps, 0);

  define(kFrameBorder | kFrameWrap);
  WCLEAR(scr, kId);
  for (const char* l : {" one", " two", " three", " four", " five"}) WLINE(scr, kId, l);
  EXPECT_EQ(in(0), "          ");
  EXPECT_EQ(in(3), "three     ");
  EXPECT_EQ(script.beeps, 2);  // "four" and "five" had no row to go to
}

TEST_F(WindowTest, PrintDropsTrailingBlanksAndKnowsReturns) {
  define(kFrameBorder | kFrameWrap | kFrameScroll);
  WCLEAR(scr, kId);
  WPRINTAT(scr, kId, 2, 3, "ab   ");
  int r = 0, c = 0;
  WGETCUR(scr, kId, r, c);
  EXPECT_EQ(c, 5);
  WPRINT(scr, kId, "xyz\rQ");
  EXPECT_EQ(in(2), "Q  abxyz  ");
}

TEST_F(WindowTest, ScrollBothWays) {
  define(kFrameBorder);
  WCLEAR(scr, kId);
  for (int i = 0; i < 4; ++i) WPRINTAT(scr, kId, i, 0, std::string(1, static_cast<char>('a' + i)));
  WSCROLL(scr, kId, 1);
  EXPECT_EQ(in(0), "b         ");
  EXPECT_EQ(in(3), "          ");
  WSCROLL(scr, kId, -2);
  EXPECT_EQ(in(0), "          ");
  EXPECT_EQ(in(2), "b         ");
  EXPECT_EQ(in(3), "c         ");
}

TEST_F(WindowTest, ClearDrawsBorderAndFillKeepsIt) {
  define(kFrameBorder);
  WFILL(scr, kId, 'x');
  EXPECT_EQ(row(2, 10, 12), "+----------+");
  EXPECT_EQ(row(3, 10, 12), "|xxxxxxxxxx|");
  EXPECT_EQ(row(7, 10, 12), "+----------+");
  EXPECT_EQ(screenChar(scr, 2, 10), 218);
  EXPECT_EQ(screenChar(scr, 7, 21), 217);

  ASSERT_TRUE(WDEFINE(scr, 7, 10, 10, 12, 14, 0, 7));  // no border: the inside is the whole
  WFILL(scr, 7, 'o');
  EXPECT_EQ(row(10, 10, 5), "ooooo");
  EXPECT_EQ(row(12, 10, 5), "ooooo");
}

TEST_F(WindowTest, DefineRefusesWhatDoesNotFit) {
  EXPECT_FALSE(WDEFINE(scr, 0, 0, 0, 5, 5, 0, 7));
  EXPECT_FALSE(WDEFINE(scr, kMaxWindow + 1, 0, 0, 5, 5, 0, 7));
  EXPECT_FALSE(WDEFINE(scr, 3, 20, 0, 25, 5, 0, 7));
  EXPECT_FALSE(WDEFINE(scr, 3, 0, 0, 1, 5, kFrameBorder, 7));  // no inside left
  EXPECT_TRUE(WDEFINE(scr, 3, 0, 0, 24, 79, kFrameBorder, 7));
}

TEST_F(WindowTest, TitleBarOfTheProgressWindow) {
  ASSERT_TRUE(WDEFINE(scr, 6, 4, 5, 20, 75, kFrameBorder | kFrameWrap | kFrameScroll, 31));
  SETITLE(scr, 6, "Calculating... ESC for main menu");
  WCLEAR(scr, 6);
  // Inside width 69: "[" at position 1, the text at positions 18 to 49, "]" at 69;
  // position p is screen column 5 + p.
  EXPECT_EQ(screenChar(scr, 4, 6), '[');
  EXPECT_EQ(row(4, 23, 32), "Calculating... ESC for main menu");
  EXPECT_EQ(row(4, 22, 1), " ");
  EXPECT_EQ(row(4, 55, 1), " ");
  EXPECT_EQ(screenChar(scr, 4, 74), ']');
  EXPECT_EQ(screenChar(scr, 4, 5), 218);
  EXPECT_EQ(screenChar(scr, 4, 75), 191);
  EXPECT_EQ(screenAttr(scr, 4, 6), 112);
  EXPECT_EQ(screenAttr(scr, 4, 74), 112);
  EXPECT_EQ(screenAttr(scr, 4, 5), 31);
}

TEST_F(WindowTest, RawTitlesOnEveryEdge) {
  define(kFrameBorder);
  EXPECT_TRUE(TITLE(scr, kId, "ab", 0, 1, 0));  // top, at the start, window colour
  WCLEAR(scr, kId);
  EXPECT_EQ(row(2, 10, 12), "+ab--------+");
  EXPECT_EQ(screenAttr(scr, 2, 11), 31);
  EXPECT_TRUE(TITLE(scr, kId, "ab", 1, 2, 112));  // bottom, at the end
  WCLEAR(scr, kId);
  EXPECT_EQ(row(7, 10, 12), "+--------ab+");
  EXPECT_EQ(screenAttr(scr, 7, 19), 112);
  EXPECT_TRUE(TITLE(scr, kId, "LR", 3, 1, 0));  // right edge, downwards
  WCLEAR(scr, kId);
  EXPECT_EQ(screenChar(scr, 3, 21), 'L');
  EXPECT_EQ(screenChar(scr, 4, 21), 'R');
  EXPECT_FALSE(TITLE(scr, kId, "far too long a title", 0, 0, 0));  // cut
  EXPECT_TRUE(UNTITLE(scr, kId));
  WCLEAR(scr, kId);
  EXPECT_EQ(row(2, 10, 12), "+----------+");
  ASSERT_TRUE(WDEFINE(scr, 7, 10, 10, 12, 14, 0, 7));
  EXPECT_FALSE(TITLE(scr, 7, "x", 0, 0, 0));  // no border to carry it
}

TEST_F(WindowTest, RedefiningKeepsTheTitle) {
  define(kFrameBorder);
  SETITLE(scr, kId, "T");
  ASSERT_TRUE(WDEFINE(scr, kId, 2, 10, 9, 25, kFrameBorder, 31));
  WCLEAR(scr, kId);
  EXPECT_EQ(row(2, 10, 16), "+--[  T     ]--+");  // the 10-wide bar, centred on the wider edge
}

TEST_F(WindowTest, SaveAndRestoreTheWholeScreen) {
  define(kFrameBorder | kFrameWrap);
  WCLEAR(scr, kId);
  WPRINTAT(scr, kId, 1, 1, "keep");
  ScreenBuffer buf;
  SCRSAVE(scr, buf);
  EXPECT_EQ(buf.cells[(4 * 80 + 12) * 2], 'k');
  EXPECT_EQ(buf.cells[(4 * 80 + 12) * 2 + 1], 31);
  EXPECT_EQ(buf.row, 4);
  EXPECT_EQ(buf.col, 16);
  WFILL(scr, kId, 'z');
  SCRCURSOR(scr, 0, 0);
  SCRRESTORE(scr, buf);
  EXPECT_EQ(in(1), " keep     ");
  int r = 0, c = 0;
  screenCursor(scr, r, c);
  EXPECT_EQ(r, 4);
  EXPECT_EQ(c, 16);
}

TEST_F(WindowTest, ScreenPrintUsesTheCurrentColour) {
  SETATTR(scr, 0x4E);
  SCRCURSOR(scr, 22, 75);
  SCRPRINT(scr, "abcdefgh");  // cut at the screen's edge
  EXPECT_EQ(row(22, 75, 5), "abcde");
  EXPECT_EQ(screenAttr(scr, 22, 79), 0x4E);
  EXPECT_EQ(row(23, 0, 3), "   ");
}

TEST_F(WindowTest, ResetBackgroundShadesAndClearsTheOther) {
  ASSERT_TRUE(WDEFINE(scr, 10, 0, 0, 24, 79, kFrameBorder | kFrameWrap | kFrameScroll, 31));
  SETITLE(scr, 10, "Back");
  define(kFrameBorder);
  WFILL(scr, kId, 'q');
  RESETBKG(scr, 10, kId);
  EXPECT_EQ(screenChar(scr, 1, 1), 176);
  EXPECT_EQ(screenChar(scr, 23, 78), 176);
  EXPECT_EQ(screenChar(scr, 0, 1), '[');
  EXPECT_EQ(in(0), "          ");
  EXPECT_EQ(row(2, 10, 12), "+----------+");
}

}  // namespace
}  // namespace kav
