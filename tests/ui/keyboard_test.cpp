// Keys and the refresh pace: what the terminal sends becomes the classes and scan
// codes of the program, Esc is seen while a solve runs, and drawing does not wait on
// the terminal.
#include <gtest/gtest.h>

#include <vector>

#include <cstring>

#include "kit_fixture.hpp"
#include "ui/cp437.hpp"
#include "ui/keys.hpp"
#include "ui/screen.hpp"
#include "ui/terminal.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

using KeyboardTest = KitTest;

TEST_F(KeyboardTest, DrawingIsPacedAndEveryWaitShowsTheExactScreen) {
  ASSERT_TRUE(WDEFINE(scr, 6, 4, 5, 20, 75, kFrameBorder | kFrameWrap | kFrameScroll, 31));
  WCLEAR(scr, 6);  // the first change is shown at once
  const int before = script.presents;
  EXPECT_GE(before, 1);
  for (int i = 0; i < 2000; ++i) WLINE(scr, 6, " Iteration :   12");  // the clock stands still
  EXPECT_EQ(script.presents, before);
  script.clock += kFrameMs;
  WLINE(scr, 6, " one frame later");
  EXPECT_EQ(script.presents, before + 1);
  EXPECT_TRUE(showsText(script.shown, "one frame later"));

  WLINE(scr, 6, " not shown yet");
  EXPECT_FALSE(showsText(script.shown, "not shown yet"));
  script.key(kKeyEnter);
  GETKEY(scr);
  EXPECT_EQ(0, std::memcmp(&script.seen.back().cells, &scr.image.cells, sizeof scr.image.cells));
}

TEST_F(KeyboardTest, EscapeTestDiscardsWaitingKeysAndSeesEscAmongThem) {
  script.type("ab").key(kKeyEsc).type("c").pause().type("d");
  EXPECT_TRUE(ESCPRESSED(scr));
  EXPECT_FALSE(ESCPRESSED(scr));  // the keys before the pause are gone, the rest not typed yet
  EXPECT_EQ(GETKEY(scr).ch, 'd');
  script.type("x");
  EXPECT_FALSE(ESCPRESSED(scr));
  EXPECT_TRUE(script.empty());
}

TEST_F(KeyboardTest, EscapeTestShowsProgressAtThePace) {
  ASSERT_TRUE(WDEFINE(scr, 6, 4, 5, 20, 75, kFrameBorder | kFrameWrap | kFrameScroll, 31));
  WCLEAR(scr, 6);
  script.clock += kFrameMs;
  WLINE(scr, 6, " a");  // shown at once: a frame was due
  WLINE(scr, 6, " b");
  EXPECT_FALSE(showsText(script.shown, "b "));
  ESCPRESSED(scr);
  EXPECT_FALSE(showsText(script.shown, "b "));
  script.clock += kFrameMs;
  ESCPRESSED(scr);  // a solve that writes nothing more still gets its last lines shown
  EXPECT_TRUE(showsText(script.shown, "b "));
}

TEST_F(KeyboardTest, TimedWaitGivesUpAndUnknownKeysBeep) {
  Key k;
  script.pause();
  EXPECT_FALSE(GETKEYTIMED(scr, k, 3));
  ASSERT_EQ(script.waits.size(), 1u);
  EXPECT_EQ(script.waits[0], 3000);
  script.junk().type("q");
  EXPECT_TRUE(GETKEYTIMED(scr, k, 3));
  EXPECT_EQ(k.ch, 'q');
  EXPECT_EQ(script.beeps, 1);
  script.junk().junk().key(kKeyEnter);
  EXPECT_EQ(GETKEY(scr).cls, kClsEnter);
  EXPECT_EQ(script.beeps, 3);
}

TEST(NullKeyboard, BatchModeAnswersEscAndWaitsForNothing) {
  Screen scr;
  EXPECT_EQ(GETKEY(scr).cls, kClsEscape);
  Key k;
  EXPECT_TRUE(GETKEYTIMED(scr, k, 3));
  EXPECT_EQ(k.cls, kClsEscape);
  EXPECT_FALSE(ESCPRESSED(scr));
  EXPECT_EQ(TERMQUERY(scr, "\x1b[c", 'c', 10), "");
  WCLEAR(scr, 6);  // no such window: nothing happens
}

TEST(TerminalKeys, CursesCodesBecomeClassesAndScanCodes) {
  struct Case {
    int code;
    bool isKeyCode;
    int ch, cls;
  };
  // Key codes of ncurses 6.4 as get_wch reports them.
  const Case cases[] = {
      {259, true, 72, 8},  {258, true, 80, 8},  {260, true, 75, 8},  {261, true, 77, 8},
      {262, true, 71, 8},  {360, true, 79, 8},  {339, true, 73, 8},  {338, true, 81, 8},
      {330, true, 83, 8},  {331, true, 82, 8},  {263, true, 8, 8},   {265, true, 59, 0},
      {274, true, 68, 0},  {275, true, 133, 0}, {343, true, 13, 4},  {353, true, 353, -1},
      {27, false, 27, 16}, {13, false, 13, 4},  {9, false, 9, 8},    {127, false, 8, 8},
      {8, false, 8, 8},    {1, false, 1, 32},   {26, false, 26, 32}, {'a', false, 'a', 2},
      {'Z', false, 'Z', 2}, {' ', false, ' ', 2}, {'7', false, '7', 3}, {'-', false, '-', 3},
      {'.', false, '.', 3}, {'+', false, '+', 3}, {'[', false, '[', 2}, {28, false, 28, -1},
      {0xE9, false, 0xE9, -1},
  };
  for (const Case& c : cases) {
    Key k = terminalKey(c.code, c.isKeyCode);
    EXPECT_EQ(k.ch, c.ch) << c.code;
    EXPECT_EQ(k.cls, c.cls) << c.code;
  }
  EXPECT_EQ(altKey('x').ch, 45);
  EXPECT_EQ(altKey('Q').ch, 16);
  EXPECT_EQ(altKey('m').ch, 50);
  EXPECT_EQ(altKey('1').ch, 120);
  EXPECT_EQ(altKey('x').cls, kClsFunction);
  EXPECT_EQ(altKey('!').cls, kClsUnknown);
}

TEST(TerminalKeys, SequencesTheDatabaseDidNotKnow) {
  struct Case {
    const char* seq;
    Key want;
  };
  const Case cases[] = {
      {"[1~", kKeyHome},         {"[H", kKeyHome},          {"OH", kKeyHome},  {"[4~", kKeyEnd},
      {"OF", kKeyEnd},           {"[1;5A", kKeyUp},         {"OB", kKeyDown},  {"[3~", editKey(kScanDel)},
      {"[2~", editKey(kScanIns)}, {"[5~", editKey(kScanPgUp)}, {"[6~", editKey(kScanPgDn)},
      {"OP", fnKey(1)},          {"[15~", fnKey(5)},        {"[21~", fnKey(10)}, {"[24~", fnKey(12)},
      {"[99~", Key{0, kClsUnknown}}, {"[Z", Key{0, kClsUnknown}}, {"x", Key{0, kClsUnknown}},
      {"[[E", fnKey(5)},         {"[[F", Key{0, kClsUnknown}},
      {"[11111111111~", Key{0, kClsUnknown}},  // found by fuzzing: the number overflowed
  };
  for (const Case& c : cases) EXPECT_EQ(sequenceKey(c.seq), c.want) << c.seq;
}

// What follows an Esc, fed character by character: where the key ends, and what is
// left waiting for the next read.
TEST(TerminalKeys, WhatFollowsAnEsc) {
  struct Case {
    std::vector<int> waiting;
    Key want;
    size_t used;
  };
  const Case cases[] = {
      {{}, kKeyEsc, 0},
      {{'x', 'y'}, altKey('x'), 1},
      {{'[', 'A', 'z'}, kKeyUp, 2},
      {{'[', '1', ';', '5', 'A', 'q'}, kKeyUp, 5},
      {{'O', 'P', 'O'}, fnKey(1), 2},
      {{'[', '[', 'A'}, fnKey(1), 3},  // the Linux console's F1
      {{'[', '1', kKeyCodeChar}, Key{0, kClsUnknown}, 3},  // cut short by a decoded key
      {{7}, Key{0, kClsUnknown}, 1},
      {{kKeyCodeChar}, Key{0, kClsUnknown}, 1},
  };
  for (const Case& c : cases) {
    size_t at = 0;
    Key k = decodeAfterEscape([&] { return at < c.waiting.size() ? c.waiting[at++] : kNoChar; });
    EXPECT_EQ(k, c.want);
    EXPECT_EQ(at, std::min(c.used, c.waiting.size()));
  }
  // A run of sequence characters with no end stops after 16 of them.
  size_t at = 0;
  decodeAfterEscape([&] { return ++at, '0'; });
  EXPECT_EQ(at, 1u);  // "0" after Esc is Alt+0: one character
  at = 0;
  decodeAfterEscape([&] { return at++ == 0 ? '[' : '1'; });
  EXPECT_EQ(at, 16u);
}

TEST(TerminalKeys, CodePageTwinsAndTheSmallTerminalLine) {
  EXPECT_EQ(cp437ToUnicode(kChShade), U'\u2591');
  EXPECT_EQ(cp437ToUnicode(kChVLine), U'\u2502');
  EXPECT_EQ(cp437ToUnicode(kChHLine), U'\u2500');
  EXPECT_EQ(cp437ToUnicode(kChTopLeft), U'\u250C');
  EXPECT_EQ(cp437ToUnicode(kChTopRight), U'\u2510');
  EXPECT_EQ(cp437ToUnicode(kChBottomLeft), U'\u2514');
  EXPECT_EQ(cp437ToUnicode(kChBottomRight), U'\u2518');
  EXPECT_EQ(cp437ToUnicode('A'), U'A');
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(cp437ToUnicode(248), U'\u00B0');
  std::string line = tooSmallText(70, 20);
  EXPECT_NE(line.find("80 x 25"), std::string::npos);
  EXPECT_NE(line.find("70 x 20"), std::string::npos);
  EXPECT_LE(line.size(), 70u);
}

}  // namespace
}  // namespace kav
