#include "core/diagnosis.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/numform.hpp"
#include "core/periodicity.hpp"

namespace kav {
namespace {

// The four residuals and the four monitored values of a row.
constexpr float HistoryRow::*kResiduals[] = {&HistoryRow::RESU, &HistoryRow::RESV, &HistoryRow::RESM,
                                             &HistoryRow::REST};
constexpr float HistoryRow::*kMonitored[] = {&HistoryRow::UMON, &HistoryRow::VMON, &HistoryRow::PMON,
                                             &HistoryRow::TMON};
float residualOf(const HistoryRow& h, int k) { return h.*kResiduals[k]; }
float monitoredOf(const HistoryRow& h, int k) { return h.*kMonitored[k]; }

// The largest of the four residuals, not a number when one is not.
float largestOf(const HistoryRow& h) {
  float r = 0.0F;
  for (int k = 0; k < 4; ++k) {
    const float x = residualOf(h, k);
    r = std::isnan(x) || std::isnan(r) ? NAN : std::max(r, x);
  }
  return r;
}

double log10Of(float r) { return std::log10(std::max(double(r), 1.0E-38)); }

bool grown(const RecentHistory& recent) {
  const std::size_t n = recent.iterations.size();
  return n > 0 && recent.least > 0.0F && largestOf(recent.iterations[n - 1]) >= kDivergedGrowth * recent.least;
}

SolveDiagnosis start(const DiagnosisLimits& limits, Diagnosis kind) {
  SolveDiagnosis d;
  d.kind = kind;
  d.wide = limits.wide;
  d.marching = limits.marching;
  d.cycled = limits.cycled;
  return d;
}

SolveDiagnosis grownDiagnosis(const RecentHistory& recent, const DiagnosisLimits& limits) {
  SolveDiagnosis d = start(limits, Diagnosis::Diverged);
  d.least = recent.least;
  d.leastAt = recent.leastAt;
  return d;
}

// Whether the largest residual still falls, and how fast: its least and its largest
// values over the last third of the iterations looked at against those over the third
// before (the first third is the start the solve came from). Falling when one of them has
// dropped by kFallingDrop decades or more and the other has not risen as much: an
// oscillation that decays falls, one that keeps its swing or grows does not, nor does
// the noise of round-off. The rate is the larger drop, a third of the span apart.
// The fall of log10 r per iteration over the rows [from, to) by their least-squares
// line, when it falls by more than three standard errors; 0 otherwise.
double fittedFall(const Ring<HistoryRow>& it, std::size_t from, std::size_t to) {
  const std::size_t m = to - from;
  if (m < 4) return 0.0;
  double mx = 0.0, my = 0.0;
  for (std::size_t i = from; i < to; ++i) mx += double(i - from), my += log10Of(largestOf(it[i]));
  mx /= double(m), my /= double(m);
  double sxx = 0.0, sxy = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const double dx = double(i - from) - mx;
    sxx += dx * dx;
    sxy += dx * (log10Of(largestOf(it[i])) - my);
  }
  const double slope = sxy / sxx;
  double ss = 0.0;
  for (std::size_t i = from; i < to; ++i) {
    const double e = log10Of(largestOf(it[i])) - my - slope * (double(i - from) - mx);
    ss += e * e;
  }
  const double se = std::sqrt(ss / double(m - 2) / sxx);
  return -slope > 3.0 * se ? -slope : 0.0;
}

struct Trend {
  bool falling = false;
  double rate = 0.0;  // decades per iteration
};

Trend trendOf(const Ring<HistoryRow>& it) {
  const std::size_t n = it.size();
  const std::size_t span = std::min(n, kTrendIterations), third = span / 3;
  Trend t;
  if (third == 0) return t;
  auto extremes = [&](std::size_t from) {
    double lo = INFINITY, hi = -INFINITY;
    for (std::size_t i = from; i < from + third; ++i) {
      const double y = log10Of(largestOf(it[i]));
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    return std::pair{lo, hi};
  };
  const auto [loBefore, hiBefore] = extremes(n - 2 * third);
  const auto [loLast, hiLast] = extremes(n - third);
  const double dropLo = loBefore - loLast, dropHi = hiBefore - hiLast;
  t.falling = (dropLo >= kFallingDrop && dropHi > -kFallingDrop) || (dropHi >= kFallingDrop && dropLo > -kFallingDrop);
  t.rate = std::max(dropLo, dropHi) / double(third);
  // The current rate, where the last third falls steadily: its least-squares line.
  const double recent = fittedFall(it, n - third, n);
  if (recent > 0.0) t.rate = recent;
  return t;
}

// The floor of residual k, 0 when its term sums were not measured.
float floorOf(const RecentHistory& recent, const DiagnosisLimits& limits, int k) {
  if (!recent.terms.measured) return 0.0F;
  const std::array<float, 4> terms{recent.terms.U, recent.terms.V, recent.terms.M, recent.terms.T};
  return limits.RNORM[k] > 0.0F ? limits.epsilon * terms[k] / limits.RNORM[k] : 0.0F;
}

// Every residual above SORMAX sits near its floor; the floor of the largest, else 0.
float atFloor(const RecentHistory& recent, const DiagnosisLimits& limits) {
  const Ring<HistoryRow>& it = recent.iterations;
  const std::size_t n = it.size();
  if (n == 0 || !recent.terms.measured) return 0.0F;
  const std::size_t m = std::min(n, kFloorIterations);
  float floorOfLargest = 0.0F, largest = -1.0F;
  std::array<float, kFloorIterations> last{};  // no room made: cycleDiagnosis runs in the loop
  for (int k = 0; k < 4; ++k) {
    const float now = residualOf(it[n - 1], k);
    if (!(now > limits.SORMAX)) continue;
    const float f = floorOf(recent, limits, k);
    if (f <= 0.0F) return 0.0F;
    for (std::size_t i = 0; i < m; ++i) last[i] = residualOf(it[n - m + i], k);
    std::nth_element(last.begin(), last.begin() + m / 2, last.begin() + m);
    if (last[m / 2] > kFloorRatio * f) return 0.0F;
    if (now > largest) largest = now, floorOfLargest = f;
  }
  return floorOfLargest;
}

// The period, in iterations, of whichever of log10 r and the monitored values repeats best.
double cyclePeriod(const Ring<HistoryRow>& it) {
  const std::size_t n = it.size();
  std::vector<double> x(n);
  Periodicity best;
  for (int signal = 0; signal < 5; ++signal) {
    for (std::size_t i = 0; i < n; ++i)
      x[i] = signal == 0 ? log10Of(largestOf(it[i])) : double(monitoredOf(it[i], signal - 1));
    const Periodicity p = findPeriod(x, kCycleCorrelation);
    if (p.period > 0.0 && p.correlation > best.correlation) best = p;
  }
  return best.period;
}

// The limit to try: the iterations needed and half as many again (the rate of a slow
// solve mostly slows further as it nears convergence), rounded up to two significant
// digits, a limit to type rather than a prediction to the iteration.
long long suggestedLimit(int NITER, long long more) {
  const long long n = NITER + more + (more + 1) / 2;
  long long unit = 1;
  while (n / unit >= 100) unit *= 10;
  return (n + unit - 1) / unit * unit;
}

std::string iterationsText(long long n) { return std::to_string(n) + (n == 1 ? " iteration" : " iterations"); }

}  // namespace

const char* diagnosisName(Diagnosis d) {
  switch (d) {
    case Diagnosis::Diverged:
      return "diverged";
    case Diagnosis::PrecisionStall:
      return "precision_stall";
    case Diagnosis::Oscillating:
      return "oscillating";
    case Diagnosis::Slow:
      return "slow";
    case Diagnosis::None:
      break;
  }
  return nullptr;
}

SolveDiagnosis diagnose(const RecentHistory& recent, const DiagnosisLimits& limits) {
  if (!limits.finite) return start(limits, Diagnosis::Diverged);
  if (grown(recent)) return grownDiagnosis(recent, limits);
  const Ring<HistoryRow>& it = recent.iterations;
  const Trend trend = trendOf(it);
  if (trend.falling || it.size() < 3) {
    SolveDiagnosis d = start(limits, Diagnosis::Slow);
    if (trend.falling) {
      const double need = (log10Of(largestOf(it[it.size() - 1])) - std::log10(double(limits.SORMAX))) / trend.rate;
      d.more = std::max<long long>(1, static_cast<long long>(std::ceil(need)));
    }
    return d;
  }
  if (const float f = atFloor(recent, limits); f > 0.0F) {
    SolveDiagnosis d = start(limits, Diagnosis::PrecisionStall);
    d.floor = f;
    return d;
  }
  SolveDiagnosis d = start(limits, Diagnosis::Oscillating);
  d.period = cyclePeriod(it);
  return d;
}

bool flattened(const RecentHistory& recent) {
  const Ring<HistoryRow>& it = recent.iterations;
  const std::size_t n = it.size(), half = kFlatCycles / 2;
  if (n < kFlatCycles) return false;
  float before = INFINITY, since = INFINITY;
  for (std::size_t i = n - kFlatCycles; i < n - half; ++i) before = std::min(before, largestOf(it[i]));
  for (std::size_t i = n - half; i < n; ++i) since = std::min(since, largestOf(it[i]));
  return since >= (1.0F - kFlatGain) * before;
}

SolveDiagnosis cycleDiagnosis(const RecentHistory& recent, const DiagnosisLimits& limits) {
  if (!limits.finite) return start(limits, Diagnosis::Diverged);
  if (grown(recent)) return grownDiagnosis(recent, limits);
  if (flattened(recent)) {
    if (const float f = atFloor(recent, limits); f > 0.0F) {
      SolveDiagnosis d = start(limits, Diagnosis::PrecisionStall);
      d.floor = f;
      return d;
    }
  }
  return start(limits, Diagnosis::None);
}

bool shouldStop(const SolveDiagnosis& d) {
  return d.kind == Diagnosis::Diverged || d.kind == Diagnosis::PrecisionStall;
}

std::string diagnosisText(const SolveDiagnosis& d, int NITER) {
  switch (d.kind) {
    case Diagnosis::Diverged:
      if (d.leastAt == 0) return {};  // no longer finite: the line says it
      return ": the largest residual has grown a millionfold above its least, " + bareE(d.least, 1) + " at iteration " +
             std::to_string(d.leastAt);
    case Diagnosis::PrecisionStall:
      if (d.wide) return ": the residual has flattened at double precision's round-off, about " + bareE(d.floor, 1) +
                         "; try " + diagnosisAdvice(d, NITER);
      return ": the residual has flattened at single precision's round-off; try " + diagnosisAdvice(d, NITER);
    case Diagnosis::Oscillating: {
      const std::string how =
          d.period > 0.0 ? ": the residual cycles, every " + iterationsText(std::llround(d.period)) + ", without falling"
                         : ": the residual has stopped falling and wanders";
      if (d.cycled) return how + ": try the single grid (without --multigrid); if it cycles too, a time-marching run";
      return how + (d.marching ? ": try a smaller time step" : ": the flow is likely unsteady; try a time-marching run (STEADY F)");
    }
    case Diagnosis::Slow:
      if (d.more == 0) return ": the residual is still falling; try " + diagnosisAdvice(d, NITER);
      return ": the residual is still falling; at its rate about " + iterationsText(d.more) +
             " more reach SORMAX: try MAXIT " + std::to_string(suggestedLimit(NITER, d.more));
    case Diagnosis::None:
      break;
  }
  return {};
}

std::string diagnosisAdvice(const SolveDiagnosis& d, int NITER) {
  switch (d.kind) {
    case Diagnosis::PrecisionStall:
      return d.wide ? "a SORMAX above " + bareE(d.floor, 1) : "--precision double";
    case Diagnosis::Oscillating: {
      const std::string seen =
          d.period > 0.0 ? "; the residual cycles every " + iterationsText(std::llround(d.period)) : std::string();
      if (d.cycled) return "the single grid (without --multigrid)" + seen;
      return (d.marching ? "a smaller time step" : "a time-marching run (STEADY F)") + seen;
    }
    case Diagnosis::Slow:
      if (d.more == 0) return "a larger MAXIT";
      return "MAXIT " + std::to_string(suggestedLimit(NITER, d.more)) + ": about " + iterationsText(d.more) +
             " more at the current rate";
    case Diagnosis::Diverged:
    case Diagnosis::None:
      break;
  }
  return {};
}

}  // namespace kav
