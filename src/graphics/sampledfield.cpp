/*
 * Reads a sampled field between its nodes. Both methods use locate to turn a position into an
 * interval and a fraction from 0 to 1, which is how positions outside the grid get the edge value.
 */
#include "graphics/sampledfield.hpp"

#include <algorithm>

namespace kav {
namespace {

// The interval k with a[k] <= p <= a[k + 1] and p's fraction in it, clamped to a.
void locate(const std::vector<float>& a, float p, int& k, float& f) {
  const int n = static_cast<int>(a.size());
  if (n < 2 || p <= a[0]) {
    k = 0;
    f = 0;
    return;
  }
  if (p >= a[n - 1]) {
    k = n - 2;
    f = 1;
    return;
  }
  // For nodes 0, 0.5, 1 and p = 0.5 this gives k = 1 and a fraction of 0.
  k = static_cast<int>(std::upper_bound(a.begin(), a.end(), p) - a.begin()) - 1;
  k = std::clamp(k, 0, n - 2);
  const float d = a[k + 1] - a[k];
  f = d > 0 ? (p - a[k]) / d : 0;
}

}  // namespace

float SampledField::interpolate(float px, float py) const {
  if (nx < 2 || ny < 2) return nx * ny > 0 ? v[0] : 0.0F;
  int i = 0, j = 0;
  float fx = 0, fy = 0;
  locate(x, px, i, fx);
  locate(y, py, j, fy);
  const float a = at(i, j) + fx * (at(i + 1, j) - at(i, j));
  const float b = at(i, j + 1) + fx * (at(i + 1, j + 1) - at(i, j + 1));
  return a + fy * (b - a);
}

std::vector<float> SampledField::column(float px) const {
  std::vector<float> out(static_cast<size_t>(ny));
  if (nx < 1) return out;
  int i = 0;
  float fx = 0;
  locate(x, px, i, fx);
  // With a single column, the neighbour is the column itself.
  const int i2 = std::min(i + 1, nx - 1);
  for (int j = 0; j < ny; ++j) out[static_cast<size_t>(j)] = at(i, j) + fx * (at(i2, j) - at(i, j));
  return out;
}

}  // namespace kav
