// The stroke font: advances, glyph boxes and turned lettering.
#include "graphics/strokefont.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav {
namespace {

std::vector<std::vector<float>> strokes(float x, float y, float h, float angle,
                                        std::string_view text) {
  std::vector<std::vector<float>> out;
  // The callback gets n points as 2n floats; each stroke is copied into a vector of its own so
  // that whole drawings can be compared.
  strokeText(x, y, h, angle, text, [&](const float* xy, int n) { out.emplace_back(xy, xy + 2 * n); });
  return out;
}

TEST(StrokeFont, AdvancesOfBlankSignsDigitsAndPoint) {
  for (char c : std::string(" +-0123456789")) EXPECT_FLOAT_EQ(glyphAdvance(c), 20 / 32.0F) << c;
  EXPECT_FLOAT_EQ(glyphAdvance('.'), 10 / 32.0F);
  // No character of a scale number is wider than a digit, so eleven of them at height
  // 0.15 end left of the frame they are placed 1.1 before.
  for (char c : std::string("0123456789+-.E ")) EXPECT_LE(glyphAdvance(c), 20 / 32.0F) << c;
  EXPECT_FLOAT_EQ(textAdvance("1.25E-02"), (7 * 20 + 10) / 32.0F);
}

TEST(StrokeFont, EveryGlyphStaysInItsBox) {
  // From 33 to 126: printable ASCII without the blank, which advances but draws nothing and is
  // checked after the loop.
  for (int c = 33; c < 127; ++c) {
    char ch = static_cast<char>(c);
    auto st = strokes(0, 0, 1, 0, std::string_view(&ch, 1));
    EXPECT_FALSE(st.empty()) << ch;
    for (const auto& s : st) {
      EXPECT_GE(s.size(), 2U);
      for (size_t k = 0; k < s.size(); k += 2) {
        EXPECT_GE(s[k], 0.0F) << ch;
        EXPECT_LE(s[k], glyphAdvance(ch)) << ch;
        // Tails may hang 8/32 below the baseline, and tops may reach 25/32 above it.
        EXPECT_GE(s[k + 1], -8 / 32.0F) << ch;
        EXPECT_LE(s[k + 1], 25 / 32.0F) << ch;
      }
    }
  }
  EXPECT_TRUE(strokes(0, 0, 1, 0, " ").empty());
}

TEST(StrokeFont, CapitalsAndDigitsStandTwoThirdsOfTheHeight) {
  for (std::string_view t : {"H", "0", "E"}) {
    float lo = 1e9F, hi = -1e9F;
    for (const auto& s : strokes(2, 1, 0.15F, 0, t)) {
      for (size_t k = 1; k < s.size(); k += 2) {
        lo = std::min(lo, s[k]);
        hi = std::max(hi, s[k]);
      }
    }
    EXPECT_FLOAT_EQ(lo, 1.0F) << t;
    // With the baseline at y = 1 the top lies at 1.0984. The product is formed in floats from the
    // left, so 21 / 32 is never an integer division.
    EXPECT_NEAR(hi, 1.0F + 0.15F * 21 / 32, 1e-6) << t;
  }
}

TEST(StrokeFont, OutsidePrintableAsciiDrawsAQuestionMark) {
  EXPECT_EQ(strokes(0, 0, 1, 0, "\x01"), strokes(0, 0, 1, 0, "?"));
  // Where char is signed, this byte arrives as -23, so a lookup has to cope with negative values
  // too.
  EXPECT_EQ(strokes(0, 0, 1, 0, "\xE9"), strokes(0, 0, 1, 0, "?"));
  EXPECT_FLOAT_EQ(glyphAdvance('\t'), glyphAdvance('?'));
}

TEST(StrokeFont, TurnedTextIsTheSameTextRotatedAboutItsCorner) {
  auto flat = strokes(0, 0, 0.5F, 0, "A1.");
  auto up = strokes(3, 2, 0.5F, 90, "A1.");
  // Equal counts are asserted because the loops index both drawings together.
  ASSERT_EQ(flat.size(), up.size());
  for (size_t i = 0; i < flat.size(); ++i) {
    ASSERT_EQ(flat[i].size(), up[i].size());
    for (size_t k = 0; k < flat[i].size(); k += 2) {
      // A quarter turn takes (x, y) to (-y, x) before the shift to (3, 2): the point (0.1, 0.3)
      // lands at (2.7, 2.1).
      EXPECT_NEAR(up[i][k], 3 - flat[i][k + 1], 1e-6);  // glyph tops point to -x
      EXPECT_NEAR(up[i][k + 1], 2 + flat[i][k], 1e-6);  // the baseline runs up
    }
  }
}

}  // namespace
}  // namespace kav
