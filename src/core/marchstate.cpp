#include "core/marchstate.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numform.hpp"
#include "core/periodicity.hpp"

namespace kav {
namespace {

// The four values of a row: U, V, P and T at the monitoring node.
constexpr float StepRow::*kValues[] = {&StepRow::UMON, &StepRow::VMON, &StepRow::PMON, &StepRow::TMON};
float valueOf(const StepRow& s, int k) { return s.*kValues[k]; }

// Half of max - min of value k over the rows [from, to).
double halfSwing(const Ring<StepRow>& steps, int k, std::size_t from, std::size_t to) {
  double lo = INFINITY, hi = -INFINITY;
  for (std::size_t i = from; i < to; ++i) {
    lo = std::min(lo, double(valueOf(steps[i], k)));
    hi = std::max(hi, double(valueOf(steps[i], k)));
  }
  return to > from ? 0.5 * (hi - lo) : 0.0;
}

// Three significant digits, fixed.
std::string threeDigits(double x) {
  const int decimals = std::clamp(2 - static_cast<int>(std::floor(std::log10(std::fabs(x)))), 0, 9);
  return bareF(x, decimals);
}

}  // namespace

const char* marchEndName(MarchEnd end) {
  switch (end) {
    case MarchEnd::Steady:
      return "steady";
    case MarchEnd::Periodic:
      return "periodic";
    case MarchEnd::NotSettled:
      return "not_settled";
    case MarchEnd::None:
      break;
  }
  return nullptr;
}

MarchState marchState(const Ring<StepRow>& steps) {
  MarchState m;
  m.state = MarchEnd::NotSettled;
  const std::size_t n = steps.size();
  if (n < kMarchSteps) return m;

  std::array<double, 4> magnitude{};
  for (int k = 0; k < 4; ++k)
    for (std::size_t i = 0; i < n; ++i) magnitude[k] = std::max(magnitude[k], double(std::fabs(valueOf(steps[i], k))));

  bool steady = true;
  for (int k = 0; k < 4; ++k) steady = steady && 2.0 * halfSwing(steps, k, n - n / 4, n) <= kSteadyChange * magnitude[k];
  if (steady) {
    m.state = MarchEnd::Steady;
    return m;
  }

  // The value that swings the most over the last half, relative to its magnitude.
  const std::size_t half = n - n / 2;
  int main = 0;
  double most = -1.0;
  for (int k = 0; k < 4; ++k) {
    const double relative = magnitude[k] > 0.0 ? halfSwing(steps, k, half, n) / magnitude[k] : 0.0;
    if (relative > most) most = relative, main = k;
  }
  std::vector<double> x(n - half);
  for (std::size_t i = half; i < n; ++i) x[i - half] = valueOf(steps[i], main);
  // A drift whose rounding alone is left once its line is taken off is no swing.
  const std::vector<double> d = detrended(x);
  const auto [lo, hi] = std::minmax_element(d.begin(), d.end());
  if (*hi - *lo <= kSteadyChange * magnitude[main]) return m;
  const Periodicity p = findPeriod(x, kPeriodicCorrelation);
  if (p.period == 0.0) return m;
  const std::size_t third = x.size() / 3;
  const double early = halfSwing(steps, main, half, half + third), late = halfSwing(steps, main, n - third, n);
  if (late > 1.25 * early || late < 0.8 * early) return m;

  // The step from the times, which a continued run may have changed only between solves.
  const double dt = (double(steps[n - 1].TIMEV) - double(steps[half].TIMEV)) / double(n - 1 - half);
  m.state = MarchEnd::Periodic;
  m.period = p.period * dt;
  const std::size_t whole = static_cast<std::size_t>(std::floor(double(x.size()) / p.period) * p.period);
  for (int k = 0; k < 4; ++k) m.amplitude[k] = float(halfSwing(steps, k, n - std::max<std::size_t>(whole, 1), n));
  return m;
}

std::string marchText(const MarchState& m) {
  switch (m.state) {
    case MarchEnd::Steady:
      return "; steady";
    case MarchEnd::NotSettled:
      return "; not settled";
    case MarchEnd::Periodic: {
      std::string s = "; periodic, period " + threeDigits(m.period) + " (frequency " + threeDigits(1.0 / m.period) +
                      "), amplitude at the monitoring node";
      const char* names[] = {"U", "V", "P", "T"};
      bool first = true;
      for (int k = 0; k < 4; ++k) {
        if (m.amplitude[k] <= 0.0F) continue;
        s += std::string(first ? " " : ", ") + names[k] + " " + bareE(m.amplitude[k], 1);
        first = false;
      }
      return s;
    }
    case MarchEnd::None:
      break;
  }
  return {};
}

}  // namespace kav
