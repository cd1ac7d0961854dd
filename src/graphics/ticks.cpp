/*
 * Chooses round axis values and the one format they share. roundTicks fixes step, exponent and
 * decimals together; label and scaleSuffix then only apply them, so a label makes sense only
 * beside its suffix.
 */
#include "graphics/ticks.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kav {

std::string Ticks::label(double v) const {
  double shown = v / std::pow(10.0, exponent);
  if (std::fabs(shown) < step / std::pow(10.0, exponent) * 1e-6) shown = 0;  // no "-0.0"
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, shown);
  return buf;
}

std::string Ticks::scaleSuffix() const {
  if (exponent == 0) return {};
  return " (\u00D710^" + std::to_string(exponent) + ")";
}

Ticks roundTicks(double lo, double hi, int count) {
  Ticks t;
  if (!std::isfinite(lo) || !std::isfinite(hi)) {
    t.values = {0.0};
    return t;
  }
  if (lo > hi) std::swap(lo, hi);
  const double span = hi - lo;
  // A range too narrow for its own magnitude counts as empty, since its ticks would differ only by
  // rounding.
  if (!(span > 0) || span < std::fabs(hi) * 1e-9) {
    t.values = {lo};
    t.step = std::fabs(lo) > 0 ? std::fabs(lo) : 1;
  } else {
    const double raw = span / std::max(count, 1);
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    double m = 10;
    for (double c : {1.0, 2.0, 2.5, 5.0, 10.0}) {
      // For 0..1 and count 4, raw is 0.25 and p is 0.1, so 2.5 is taken and step is 0.25.
      if (c * p >= raw * 0.999) {
        m = c;
        break;
      }
    }
    t.step = m * p;
    // Multiplying a whole k avoids the drift of repeated adding; the small tolerances keep ticks
    // that lie on the ends.
    for (double k = std::ceil(lo / t.step - 1e-9); k * t.step <= hi + t.step * 1e-9; k += 1) t.values.push_back(k * t.step);
  }
  const double big = std::max(std::fabs(lo), std::fabs(hi));
  if (big >= 1e4 || (big > 0 && big < 1e-2)) t.exponent = static_cast<int>(std::floor(std::log10(big)));
  const double shownStep = t.step / std::pow(10.0, t.exponent);
  t.decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(shownStep) - 1e-9)));
  // 2.5 times a power of ten needs one digit more than its power.
  const double mant = shownStep / std::pow(10.0, std::floor(std::log10(shownStep) + 1e-9));
  if (std::fabs(mant - 2.5) < 1e-6 && shownStep < 10) t.decimals += 1;
  t.decimals = std::min(t.decimals, 6);
  return t;
}

}  // namespace kav
