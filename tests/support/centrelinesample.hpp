#pragma once
// A small centre-line picture's input, for the screen and the report graphs alike: two
// computed lines of three points and two published sets of two points each, the sets
// named as the caller's style names them.
#include <array>
#include <string_view>

#include "graphics/reportgraphs.hpp"

namespace kav::test {

struct CentreLineSample {
  static constexpr float s[] = {0.0F, 0.5F, 1.0F};
  static constexpr float uv[] = {0.0F, -0.2F, 1.0F};
  static constexpr float vv[] = {0.0F, 0.1F, 0.0F};
  static constexpr float ps[] = {0.25F, 0.75F};
  static constexpr float pu[] = {-0.1F, 0.4F};
  CentreLineSample(std::string_view first, std::string_view second)
      : uRef{{{first, ps, pu}, {second, ps, pu}}}, vRef{{{first, ps, pu}, {second, ps, pu}}} {}
  PlotSeries u{"computed", s, uv}, v{"computed", s, vv};
  std::array<PlotSeries, 2> uRef, vRef;
};

}  // namespace kav::test
