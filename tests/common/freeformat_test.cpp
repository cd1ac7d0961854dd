// Free-format items as a Fortran-style list read takes them.
#include "common/freeformat.hpp"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(FreeFormat, FirstItemEndsAtBlankTabCommaOrSlash) {
  EXPECT_EQ(firstItem("   1.5 metres"), "1.5");
  // Leading tabs are skipped like blanks, and the comma ends the item, so 8 is left unread.
  EXPECT_EQ(firstItem("\t7,8"), "7");
  EXPECT_EQ(firstItem("T/"), "T");
  // A line of blanks alone yields an empty item, which readReal, readInt and readLogical all
  // refuse below.
  EXPECT_EQ(firstItem("   "), "");
  EXPECT_TRUE(isBlankLine(" \t "));
  EXPECT_FALSE(isBlankLine(" x"));
}

// Too small and too large differ: 1e-50 is accepted as 0, while 1e50 is refused. A D exponent
// counts as E, so 1.0d-2 gives 0.01.
TEST(FreeFormat, Reals) {
  const struct {
    const char* item;
    bool ok;
    // Compared only where ok is true; the 0 in refused rows is filler.
    float v;
  } cases[] = {
      {"1", true, 1.0F},        {"-2.5", true, -2.5F},   {".5", true, 0.5F},      {"5.", true, 5.0F},
      {"1E3", true, 1000.0F},   {"1.0d-2", true, 0.01F}, {"+3e+1", true, 30.0F},  {"1e-50", true, 0.0F},
      {"1e50", false, 0},       {"e5", false, 0},        {".", false, 0},         {"1.0x", false, 0},
      {"inf", false, 0},        {"nan", false, 0},       {"0x10", false, 0},      {"1e", false, 0},
      {"", false, 0},           {"--1", false, 0},
  };
  for (const auto& c : cases) {
    // No row expects -99, so a stray store by a refused read shows.
    float v = -99.0F;
    EXPECT_EQ(readReal(c.item, v), c.ok) << c.item;
    EXPECT_FLOAT_EQ(v, c.ok ? c.v : -99.0F) << c.item;  // a failed read leaves the value
  }
}

TEST(FreeFormat, IntegersAndLogicals) {
  int i = 0;
  EXPECT_TRUE(readInt("+48", i));
  EXPECT_EQ(i, 48);
  EXPECT_TRUE(readInt("-3", i));
  EXPECT_EQ(i, -3);
  // 4.0 and 1e2 are refused though their values are whole; 99999999999 overflows a 32-bit int.
  for (const char* bad : {"", "-", "+", "4.0", "1e2", "99999999999", "12a"}) EXPECT_FALSE(readInt(bad, i)) << bad;
  bool b = false;
  for (const char* t : {"T", "t", ".TRUE.", ".true.", "True"}) {
    // Reset to the opposite each time, so returning true without storing fails; && makes the call
    // finish before b is read.
    b = false;
    EXPECT_TRUE(readLogical(t, b) && b) << t;
  }
  for (const char* f : {"F", ".F.", ".FALSE.", "f"}) {
    b = true;
    EXPECT_TRUE(readLogical(f, b) && !b) << f;
  }
  for (const char* bad : {"Y", ".", "", "1"}) EXPECT_FALSE(readLogical(bad, b)) << bad;
}

}  // namespace
}  // namespace kav
