// The choice of picture kind from the environment and the terminal's answer.
#include "graphics/graphicsmode.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kav {
namespace {

struct ModeCase {
  std::map<std::string, std::string> env;
  std::string answer;  // to the primary device attributes request
  GraphicsMode want;
  bool asks;  // the terminal is asked
};

TEST(GraphicsMode, ChosenFromSettingEnvironmentAndTerminal) {
  const char* sixelDa = "\x1b[?62;4;6;22c";
  const ModeCase cases[] = {
      {{{"KAVITRON_GRAPHICS", "sixel"}, {"TERM", "xterm-kitty"}}, "", GraphicsMode::SIXEL, false},
      {{{"KAVITRON_GRAPHICS", "KITTY"}, {"TMUX", "/tmp/t,1,0"}}, "", GraphicsMode::KITTY, false},
      {{{"KAVITRON_GRAPHICS", "iterm"}}, "", GraphicsMode::ITERM, false},
      {{{"KAVITRON_GRAPHICS", "braille"}, {"TERM", "mlterm"}}, sixelDa, GraphicsMode::BRAILLE, false},
      {{{"KAVITRON_GRAPHICS", "pixels"}, {"TERM", "xterm-kitty"}}, "", GraphicsMode::KITTY, false},
      {{{"TERM", "xterm-kitty"}}, "", GraphicsMode::KITTY, false},
      {{{"TERM", "mlterm"}}, "", GraphicsMode::SIXEL, false},
      {{{"TERM", "foot"}}, "", GraphicsMode::SIXEL, false},
      {{{"TERM_PROGRAM", "WezTerm"}, {"TERM", "xterm-256color"}}, "", GraphicsMode::SIXEL, false},
      {{{"TERM_PROGRAM", "iTerm.app"}, {"TERM", "xterm-256color"}}, "", GraphicsMode::ITERM, false},
      // tmux drops pixel pictures whatever is outside it.
      {{{"TMUX", "/tmp/t,1,0"}, {"TERM", "xterm-kitty"}}, sixelDa, GraphicsMode::BRAILLE, false},
      {{{"TERM", "tmux-256color"}}, sixelDa, GraphicsMode::BRAILLE, false},
      {{{"TERM", "screen"}}, sixelDa, GraphicsMode::BRAILLE, false},
      // The environment says nothing: the terminal is asked.
      {{{"TERM", "xterm-256color"}}, sixelDa, GraphicsMode::SIXEL, true},
      {{{"TERM", "xterm-256color"}}, "\x1b[?62;6;22c", GraphicsMode::BRAILLE, true},
      {{{"TERM", "xterm"}}, "", GraphicsMode::BRAILLE, true},
      {{}, sixelDa, GraphicsMode::SIXEL, true},
  };
  for (const ModeCase& c : cases) {
    int asked = 0;
    std::string request;
    GraphicsMode got = chooseGraphicsMode(
        [&](const char* name) -> const char* {
          auto it = c.env.find(name);
          return it == c.env.end() ? nullptr : it->second.c_str();
        },
        [&](std::string_view req, char term, int ms) {
          ++asked;
          request = req;
          EXPECT_EQ(term, 'c');
          EXPECT_LE(ms, 500);
          return c.answer;
        });
    std::string label;
    for (const auto& [k, v] : c.env) label += k + "=" + v + " ";
    EXPECT_EQ(got, c.want) << label << "-> " << graphicsModeName(got);
    EXPECT_EQ(asked, c.asks ? 1 : 0) << label;
    if (c.asks) {
      EXPECT_EQ(request, "\x1b[c");
    }
  }
}

TEST(GraphicsMode, SixelIsParameterFourOfTheAttributes) {
  const struct {
    const char* answer;
    bool sixel;
  } cases[] = {
      {"\x1b[?64;1;2;4;6;9;15;18;21;22c", true},
      {"\x1b[?4c", true},
      {"junk\x1b[?63;4c", true},
      {"\x1b[?14;2c", false},   // 14 is not 4
      {"\x1b[?62;44c", false},
      {"\x1b[?1;2c", false},
      {"\x1b[?62;4", false},    // cut off before the terminator
      {"[?62;4c", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(attributesOfferSixel(c.answer), c.sixel) << c.answer + 1;
}

}  // namespace
}  // namespace kav
