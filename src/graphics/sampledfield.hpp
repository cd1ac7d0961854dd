#pragma once
// A field as the report pictures read it: values on a rectilinear grid of any size,
// the walls included at their true positions. Plain data, so that a picture is a
// function of it alone.
#include <string>
#include <vector>

namespace kav {

struct SampledField {
  int nx = 0, ny = 0;
  std::vector<float> x, y;  // rising; x[0] and x[nx-1] are the walls when they are sampled
  std::vector<float> v;     // v[i + nx * j] at (x[i], y[j])
  float at(int i, int j) const { return v[static_cast<size_t>(i) + static_cast<size_t>(nx) * static_cast<size_t>(j)]; }
  // Bilinear within the grid; outside it the nearest edge value.
  float interpolate(float px, float py) const;
  // The values along x = px (interpolated between columns), one per row.
  std::vector<float> column(float px) const;
};

// What a report picture needs besides its field.
struct CavityFrame {
  float LBOX = 1, HBOX = 1;  // the cavity's width and height
  bool axisym = false;       // y is the radius
  std::string unit = "m";    // of the lengths
};

}  // namespace kav
