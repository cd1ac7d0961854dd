// Why a solve did not converge, read from made-up histories that sit on either side of
// each test's edge: a flat residual at and above its round-off floor, a cycle, a fall
// and a decaying swing, a growth to the millionfold and just short of it; the multigrid
// path's early stop; and the words the outcome line and the summary carry.
#include "core/diagnosis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace kav {
namespace {

constexpr float kEps = 1.1920929E-7F;  // single precision's epsilon

// The residuals r(i) of iterations 1..n in U (V, mass and energy well below), the
// monitored U following them; the U terms measured so that U's floor is `floor`.
RecentHistory history(int n, const std::function<double(int)>& r, float floor = 1.0E-9F) {
  RecentHistory h;
  h.iterations.make(kRecentIterations);
  for (int i = 1; i <= n; ++i) {
    const float ri = float(r(i));
    h.iterations.put(HistoryRow{0, i, ri, 0.1F * ri, 0.1F * ri, 0.0F, 0.3F + ri, 0.1F, -0.2F, 0.5F});
    if (ri < h.least) h.least = ri, h.leastAt = i;
  }
  h.terms.measured = true;
  h.terms.U = floor / kEps;  // RNORM 1
  h.terms.V = h.terms.M = floor / kEps;
  return h;
}

DiagnosisLimits limits(int niter) {
  DiagnosisLimits l;
  l.SORMAX = 1.0E-5F;
  l.NITER = niter;
  l.epsilon = kEps;
  l.RNORM = {1.0F, 1.0F, 1.0F, 1.0F};
  return l;
}

// Round-off noise: a fixed pseudo-random sequence within +-5 % (an integer hash).
double noise(int i) {
  unsigned h = static_cast<unsigned>(i) * 2654435761U;
  h ^= h >> 15;
  h *= 2246822519U;
  h ^= h >> 13;
  return 0.05 * (2.0 * (h % 10001U) / 10000.0 - 1.0);
}

TEST(Diagnosis, EachKindFromItsHistory) {
  const double pi = std::acos(-1.0);
  const struct {
    const char* what;
    std::function<double(int)> r;
    float floor;
    Diagnosis kind;
  } cases[] = {
      {"flat at 0.4 of its floor, as the stalls measured", [](int i) { return 4.0E-5 * (1 + noise(i)); }, 1.0E-4F,
       Diagnosis::PrecisionStall},
      {"flat at 1.9 times its floor", [](int i) { return 1.9E-4 * (1 + noise(i)); }, 1.0E-4F,
       Diagnosis::PrecisionStall},
      {"flat at 2.1 times its floor: above it", [](int i) { return 2.1E-4 * (1 + noise(i)); }, 1.0E-4F,
       Diagnosis::Oscillating},
      {"flat far above its floor", [](int i) { return 3.0E-3 * (1 + noise(i)); }, 1.0E-9F, Diagnosis::Oscillating},
      {"a cycle of 48 iterations at constant swing",
       [pi](int i) { return 1.0E-2 * std::pow(10.0, 0.3 * std::sin(2 * pi * i / 48.0)); }, 1.0E-9F,
       Diagnosis::Oscillating},
      {"a growing swing", [pi](int i) { return 1.0E-3 * std::pow(10.0, 1.0E-3 * i * std::sin(2 * pi * i / 30.0)); },
       1.0E-9F, Diagnosis::Oscillating},
      {"falling a decade in 500 iterations", [](int i) { return std::pow(10.0, -1.0 - i / 500.0); }, 1.0E-9F,
       Diagnosis::Slow},
      {"a decaying swing", [pi](int i) { return 1.0E-1 * std::exp(-i / 300.0) * (1.5 + std::sin(2 * pi * i / 40.0)); },
       1.0E-9F, Diagnosis::Slow},
      {"two iterations: too few for a trend", [](int i) { return 1.0 / i; }, 1.0E-9F, Diagnosis::Slow},
      {"grown a millionfold above its least, still finite",
       [](int i) { return i < 100 ? 1.0E-2 / i : 1.0E-4 * std::pow(10.0, (i - 100) / 10.0); }, 1.0E-9F,
       Diagnosis::Diverged},
      {"grown just short of the millionfold",
       [](int i) { return i < 100 ? 1.0E-2 / i : std::min(1.0E-4 * std::pow(10.0, (i - 100) / 10.0), 0.99 * 1.0E2); },
       1.0E-9F, Diagnosis::Oscillating},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const int n = std::string(k.what).rfind("two iterations", 0) == 0 ? 2 : 2000;
    const SolveDiagnosis d = diagnose(history(n, k.r, k.floor), limits(n));
    EXPECT_EQ(d.kind, k.kind) << diagnosisName(d.kind);
  }
}

TEST(Diagnosis, TheNumbersItGives) {
  const double pi = std::acos(-1.0);
  // A decade in 500 iterations, at 1E-3 after 1000: two decades more to SORMAX 1E-5.
  SolveDiagnosis d = diagnose(history(1000, [](int i) { return std::pow(10.0, -1.0 - i / 500.0); }), limits(1000));
  ASSERT_EQ(d.kind, Diagnosis::Slow);
  EXPECT_NEAR(double(d.more), 1000.0, 10.0);
  // The period of a cycle between whole iterations.
  d = diagnose(history(2000, [pi](int i) { return 1.0E-2 * (1.2 + std::sin(2 * pi * i / 37.5)); }), limits(2000));
  ASSERT_EQ(d.kind, Diagnosis::Oscillating);
  EXPECT_NEAR(d.period, 37.5, 0.2);
  // Noise that does not fall has no period.
  d = diagnose(history(2000, [](int i) { return 3.0E-3 * (1 + noise(i)); }), limits(2000));
  ASSERT_EQ(d.kind, Diagnosis::Oscillating);
  EXPECT_EQ(d.period, 0.0);
  // Where the least was, of a divergence.
  d = diagnose(history(300, [](int i) { return i < 100 ? 1.0E-2 / i : 1.0E-4 * std::pow(10.0, (i - 100) / 10.0); }),
               limits(300));
  ASSERT_EQ(d.kind, Diagnosis::Diverged);
  EXPECT_EQ(d.leastAt, 100);
  EXPECT_FLOAT_EQ(d.least, 1.0E-4F);
  // A value that is no longer finite is a divergence, whatever the history.
  DiagnosisLimits broken = limits(10);
  broken.finite = false;
  EXPECT_EQ(diagnose(history(10, [](int i) { return 1.0 / i; }), broken).kind, Diagnosis::Diverged);
}

// A flat residual is a stall only where every residual still above SORMAX sits at its
// own floor, and only where the floors were measured.
TEST(Diagnosis, AStallNeedsEveryBlockingResidualAtItsFloor) {
  RecentHistory h = history(2000, [](int i) { return 4.0E-6 * (1 + noise(i)); }, 1.0E-5F);
  DiagnosisLimits l = limits(2000);
  l.SORMAX = 1.0E-7F;  // V and mass (0.1 of U) are above it too, at their floors as well
  EXPECT_EQ(diagnose(h, l).kind, Diagnosis::PrecisionStall);
  h.terms.M = 1.0E-8F / kEps;  // the mass residual, above SORMAX, far above its floor
  EXPECT_EQ(diagnose(h, l).kind, Diagnosis::Oscillating);
  l.SORMAX = 1.0E-6F;  // only U blocks now
  EXPECT_EQ(diagnose(h, l).kind, Diagnosis::PrecisionStall);
  h.terms.measured = false;
  EXPECT_EQ(diagnose(h, l).kind, Diagnosis::Oscillating);
}

// The multigrid path's check each cycle: a stop at a divergence, or at a flat residual at
// its floor; a residual still gaining, or flat above its floor, goes on.
TEST(Diagnosis, MultigridStopsAtAStallOrADivergenceOnly) {
  const struct {
    const char* what;
    int cycles;
    std::function<double(int)> r;
    bool flat, stop;
  } cases[] = {
      {"halving each cycle", 30, [](int i) { return std::pow(0.5, i); }, false, false},
      {"flat at its floor after 9 cycles", 28,
       [](int i) { return std::max(std::pow(0.3, i), 4.0E-5 * (1 + noise(i))); }, true, true},
      {"the same, too few cycles yet", 15,
       [](int i) { return std::max(std::pow(0.3, i), 4.0E-5 * (1 + noise(i))); }, false, false},
      {"flat far above its floor", 40, [](int i) { return 0.1 * (1 + noise(i)); }, true, false},
      {"grown a millionfold", 20, [](int i) { return i < 5 ? 1.0E-3 : 1.0E4; }, true, true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    const RecentHistory h = history(k.cycles, k.r, 1.0E-4F);
    EXPECT_EQ(flattened(h), k.flat);
    EXPECT_EQ(shouldStop(cycleDiagnosis(h, limits(k.cycles))), k.stop);
  }
}

// The words after the outcome line and in the summary's advice.
TEST(Diagnosis, WhatTheOutcomeLineAndTheAdviceSay) {
  SolveDiagnosis stall;
  stall.kind = Diagnosis::PrecisionStall;
  stall.floor = 3.1E-14F;
  SolveDiagnosis wideStall = stall;
  wideStall.wide = true;
  SolveDiagnosis cycle;
  cycle.kind = Diagnosis::Oscillating;
  cycle.period = 47.6;
  SolveDiagnosis wander = cycle;
  wander.period = 0.0;
  SolveDiagnosis stepCycle = cycle;
  stepCycle.marching = true;
  SolveDiagnosis multigridCycle = cycle;
  multigridCycle.cycled = true;
  SolveDiagnosis slow;
  slow.kind = Diagnosis::Slow;
  slow.more = 1234;
  SolveDiagnosis slowUnknown = slow;
  slowUnknown.more = 0;
  SolveDiagnosis grown;
  grown.kind = Diagnosis::Diverged;
  grown.least = 1.25E-4F;
  grown.leastAt = 35;
  SolveDiagnosis blownUp;
  blownUp.kind = Diagnosis::Diverged;
  const struct {
    SolveDiagnosis d;
    const char* name;
    const char* text;
    const char* advice;
  } cases[] = {
      {stall, "precision_stall", ": the residual has flattened at single precision's round-off; try --precision double",
       "--precision double"},
      {wideStall, "precision_stall",
       ": the residual has flattened at double precision's round-off, about 3.1E-14; try a SORMAX above 3.1E-14",
       "a SORMAX above 3.1E-14"},
      {cycle, "oscillating",
       ": the residual cycles, every 48 iterations, without falling: the flow is likely unsteady; try a "
       "time-marching run (STEADY F)",
       "a time-marching run (STEADY F); the residual cycles every 48 iterations"},
      {wander, "oscillating",
       ": the residual has stopped falling and wanders: the flow is likely unsteady; try a time-marching run "
       "(STEADY F)",
       "a time-marching run (STEADY F)"},
      {stepCycle, "oscillating", ": the residual cycles, every 48 iterations, without falling: try a smaller time step",
       "a smaller time step; the residual cycles every 48 iterations"},
      // Multigrid cycles that swing where the single grid converges point at the cycle first.
      {multigridCycle, "oscillating",
       ": the residual cycles, every 48 iterations, without falling: try the single grid (without --multigrid); if "
       "it cycles too, a time-marching run",
       "the single grid (without --multigrid); the residual cycles every 48 iterations"},
      // 2000 + 1234 and half as many again, rounded up to two digits.
      {slow, "slow",
       ": the residual is still falling; at its rate about 1234 iterations more reach SORMAX: try MAXIT 3900",
       "MAXIT 3900: about 1234 iterations more at the current rate"},
      {slowUnknown, "slow", ": the residual is still falling; try a larger MAXIT", "a larger MAXIT"},
      {grown, "diverged", ": the largest residual has grown a millionfold above its least, 1.3E-04 at iteration 35",
       ""},
      {blownUp, "diverged", "", ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_STREQ(diagnosisName(k.d.kind), k.name);
    EXPECT_EQ(diagnosisText(k.d, 2000), k.text);
    EXPECT_EQ(diagnosisAdvice(k.d, 2000), k.advice);
  }
  EXPECT_EQ(diagnosisName(Diagnosis::None), nullptr);
  EXPECT_EQ(diagnosisText(SolveDiagnosis{}, 2000), "");
}

}  // namespace
}  // namespace kav
