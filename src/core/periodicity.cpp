#include "core/periodicity.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace kav {
namespace {

// The correlation of x with itself `lag` samples on, over the samples both cover.
double correlationAt(std::span<const double> x, std::size_t lag) {
  double xy = 0.0, xx = 0.0, yy = 0.0;
  for (std::size_t i = 0; i + lag < x.size(); ++i) {
    xy += x[i] * x[i + lag];
    xx += x[i] * x[i];
    yy += x[i + lag] * x[i + lag];
  }
  return xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
}

}  // namespace

Periodicity findPeriod(std::span<const double> x, double minCorrelation) {
  const std::size_t n = x.size();
  const std::size_t lags = n / 3;
  if (lags < 2) return {};
  // Less its straight line, so that a drift does not pass for a long period. Room made
  // here, once per analysis, never in an iteration.
  const std::vector<double> d = detrended(x);
  std::vector<double> r(lags + 2, 0.0);
  for (std::size_t lag = 1; lag <= lags + 1; ++lag) r[lag] = correlationAt(d, lag);
  r[0] = 1.0;

  // The peaks after the correlation first goes negative (past the peak at lag 0).
  std::size_t first = 1;
  while (first <= lags && r[first] > 0.0) ++first;
  double best = 0.0;
  for (std::size_t lag = first; lag <= lags; ++lag)
    if (r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) best = std::max(best, r[lag]);
  if (best < minCorrelation) return {};
  for (std::size_t lag = first; lag <= lags; ++lag) {
    if (r[lag] < r[lag - 1] || r[lag] < r[lag + 1] || r[lag] < 0.9 * best) continue;
    // The parabola through the peak and its neighbours.
    const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
    const double bend = a - 2.0 * b + c;
    const double shift = bend < 0.0 ? 0.5 * (a - c) / bend : 0.0;
    return {static_cast<double>(lag) + shift, b};
  }
  return {};
}

std::vector<double> detrended(std::span<const double> x) {
  const std::size_t n = x.size();
  double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i);
    sx += t;
    sy += x[i];
    sxx += t * t;
    sxy += t * x[i];
  }
  const double dn = static_cast<double>(n);
  const double det = dn * sxx - sx * sx;
  const double slope = det > 0.0 ? (dn * sxy - sx * sy) / det : 0.0;
  const double offset = n > 0 ? (sy - slope * sx) / dn : 0.0;
  std::vector<double> d(n);
  for (std::size_t i = 0; i < n; ++i) d[i] = x[i] - (offset + slope * static_cast<double>(i));
  return d;
}

}  // namespace kav
