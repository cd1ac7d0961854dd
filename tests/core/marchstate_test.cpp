// How a time-marching run ended, from made-up monitored values at the ends of its time
// steps: settled, periodic with its period and amplitude, and the runs that are neither
// (still decaying, still growing, too short); and the period finder beneath it.
#include "core/marchstate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/periodicity.hpp"

namespace kav {
namespace {

const double kPi = std::acos(-1.0);

// n steps of dt, U following u(t), V half of it about its own level, P and T still.
Ring<StepRow> steps(int n, double dt, const std::function<double(double)>& u) {
  Ring<StepRow> r;
  r.make(kRecentSteps);
  for (int i = 1; i <= n; ++i) {
    const double t = i * dt;
    r.put(StepRow{float(t), float(u(t)), float(0.2 + 0.5 * (u(t) - u(0))), -0.03F, 0.5F});
  }
  return r;
}

TEST(MarchState, SteadyPeriodicOrNotSettled) {
  // A lid-driven-like monitor: a level of 0.2 and a swing of 0.01 at 0.61 per unit time.
  const double f = 0.61;
  const struct {
    const char* what;
    int n;
    std::function<double(double)> u;
    MarchEnd state;
  } cases[] = {
      {"settled after a decaying start", 3000, [](double t) { return 0.2 + 0.1 * std::exp(-t); }, MarchEnd::Steady},
      {"still drifting by 1E-3 of its value over the last quarter", 3000,
       [](double t) { return 0.2 + 2.0E-4 * t / 30.0; }, MarchEnd::NotSettled},
      {"periodic", 3000, [f](double t) { return 0.2 + 0.01 * std::sin(2 * kPi * f * t); }, MarchEnd::Periodic},
      {"periodic with a harmonic", 3000,
       [f](double t) { return 0.2 + 0.01 * std::sin(2 * kPi * f * t) + 0.006 * std::sin(4 * kPi * f * t + 1); },
       MarchEnd::Periodic},
      {"an oscillation that decays", 3000,
       [f](double t) { return 0.2 + 0.01 * std::exp(-t / 5.0) * std::sin(2 * kPi * f * t); }, MarchEnd::NotSettled},
      {"an oscillation that grows", 3000,
       [f](double t) { return 0.2 + 1.0E-4 * std::exp(t / 5.0) * std::sin(2 * kPi * f * t); }, MarchEnd::NotSettled},
      {"two incommensurate frequencies", 3000,
       [f](double t) { return 0.2 + 0.01 * std::sin(2 * kPi * f * t) + 0.01 * std::sin(2 * kPi * f * std::sqrt(2.0) * t); },
       MarchEnd::NotSettled},
      {"fewer steps than it takes to tell", 15, [](double) { return 0.2; }, MarchEnd::NotSettled},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(marchState(steps(k.n, 0.01, k.u)).state, k.state) << marchEndName(marchState(steps(k.n, 0.01, k.u)).state);
  }
}

TEST(MarchState, PeriodAndAmplitudeOfAPeriodicRun) {
  // 164 steps a period, the last half of 5000 steps looked at.
  const double f = 0.61, dt = 0.01;
  const MarchState m = marchState(steps(5000, dt, [f](double t) { return 0.2 + 0.01 * std::sin(2 * kPi * f * t); }));
  ASSERT_EQ(m.state, MarchEnd::Periodic);
  EXPECT_NEAR(1.0 / m.period, f, 0.002);
  EXPECT_NEAR(m.amplitude[0], 0.01F, 1.0E-4F);   // U
  EXPECT_NEAR(m.amplitude[1], 0.005F, 1.0E-4F);  // V: half of U's swing
  EXPECT_EQ(m.amplitude[2], 0.0F);               // P and T do not swing
  EXPECT_EQ(m.amplitude[3], 0.0F);
  EXPECT_EQ(marchText(m), "; periodic, period 1.64 (frequency 0.610), amplitude at the monitoring node U 1.0E-02, "
                          "V 5.0E-03");
  EXPECT_EQ(marchText(MarchState{MarchEnd::Steady}), "; steady");
  EXPECT_EQ(marchText(MarchState{MarchEnd::NotSettled}), "; not settled");
  EXPECT_EQ(marchText(MarchState{}), "");
  EXPECT_STREQ(marchEndName(MarchEnd::NotSettled), "not_settled");
}

TEST(Periodicity, FindsTheWholePeriodAndNothingInNoiseOrDrift) {
  const struct {
    const char* what;
    std::function<double(int)> x;
    double period;  // 0: none
  } cases[] = {
      {"a sine between whole samples", [](int i) { return std::sin(2 * kPi * i / 37.5); }, 37.5},
      {"a sine on a drift", [](int i) { return 0.01 * i + std::sin(2 * kPi * i / 20.0); }, 20.0},
      {"a strong second harmonic: the whole period",
       [](int i) { return 0.4 * std::sin(2 * kPi * i / 60.0) + std::sin(4 * kPi * i / 60.0 + 0.5); }, 60.0},
      {"alternating", [](int i) { return i % 2 ? 1.0 : -1.0; }, 2.0},
      {"a drift alone", [](int i) { return 0.01 * i; }, 0.0},
      {"a constant", [](int) { return 3.0; }, 0.0},
      {"too long a period for three to fit", [](int i) { return std::sin(2 * kPi * i / 400.0); }, 0.0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> x(1000);
    for (int i = 0; i < 1000; ++i) x[static_cast<size_t>(i)] = k.x(i);
    const Periodicity p = findPeriod(x, 0.5);
    EXPECT_NEAR(p.period, k.period, 0.05 * k.period + 1.0E-9);
  }
}

}  // namespace
}  // namespace kav
