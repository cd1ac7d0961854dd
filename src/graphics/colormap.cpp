#include "graphics/colormap.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kav {
namespace {

// Stops evenly spaced over 0..1, mixed linearly between them.
template <size_t N>
unsigned mix(const unsigned (&stops)[N], double t) {
  t = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0) * static_cast<double>(N - 1);
  const size_t k = std::min(static_cast<size_t>(t), N - 2);
  const double f = t - static_cast<double>(k);
  unsigned out = 0;
  for (int sh : {16, 8, 0}) {
    const double a = (stops[k] >> sh) & 0xFF, b = (stops[k + 1] >> sh) & 0xFF;
    out |= static_cast<unsigned>(std::lround(a + f * (b - a))) << sh;
  }
  return out;
}

const unsigned kViridis[] = {0x440154, 0x482878, 0x3E4989, 0x31688E, 0x26828E,
                             0x1F9E89, 0x35B779, 0x6ECE58, 0xB5DE2B, 0xFDE725};
const unsigned kBlueRed[] = {0x053061, 0x2166AC, 0x4393C3, 0x92C5DE, 0xD1E5F0, 0xF7F7F7,
                             0xFDDBC7, 0xF4A582, 0xD6604D, 0xB2182B, 0x67001F};

}  // namespace

unsigned sequentialColour(double t) { return mix(kViridis, t); }
unsigned divergingColour(double t) { return mix(kBlueRed, t); }

}  // namespace kav
