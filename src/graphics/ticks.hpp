#pragma once
// Round tick values for the axes and colour bars of the report pictures, all of an
// axis in one format.
#include <string>
#include <vector>

namespace kav {

struct Ticks {
  std::vector<double> values;  // multiples of step within the range, rising
  double step = 1;
  int decimals = 0;   // digits after the point that every value needs
  int exponent = 0;   // the values are shown divided by 10^exponent
  std::string label(double v) const;
  // " (×10^e)" for a non-zero exponent, else empty: goes after the quantity's name.
  std::string scaleSuffix() const;
};

// About `count` intervals of 1, 2, 2.5 or 5 times a power of ten over lo..hi. Values
// far from 1 get a common power of ten. An empty or non-finite range gives lo alone.
Ticks roundTicks(double lo, double hi, int count);

}  // namespace kav
