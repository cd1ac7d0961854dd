#pragma once
// How a time-marching run ended, read from the field values at the monitoring node at
// the ends of its last time steps: steady (they no longer change), periodic (they
// repeat, with a period and an amplitude) or not settled (anything else: still
// developing, growing or decaying oscillations, irregular ones, too few steps to tell).
#include <array>
#include <string>

#include "core/residualhistory.hpp"

namespace kav {

enum class MarchEnd { None, Steady, Periodic, NotSettled };  // None: no time marching

// "steady", "periodic", "not_settled"; nullptr for None.
const char* marchEndName(MarchEnd end);

struct MarchState {
  MarchEnd state = MarchEnd::None;
  double period = 0.0;  // periodic: in the case's time unit
  // periodic: half the swing of U, V, P and T at the monitoring node over the last periods
  std::array<float, 4> amplitude{};
};

// The tests, over the time steps held (at least kMarchSteps of them to tell anything):
// - steady: over the last quarter of the steps held, each of the four values moves by at
//   most kSteadyChange of the largest magnitude it had in all the steps held;
// - periodic: the value that swings the most over the last half, relative to its
//   magnitude, less its trend, swings by more than kSteadyChange of its magnitude,
//   correlates with itself one period on by kPeriodicCorrelation or more (a flow of two
//   frequencies that only nearly repeat within the half does not), at least three periods
//   fit in the half, and its swing in the last third of the half is within a quarter of
//   its swing in the first third (neither growing nor decaying). The amplitudes are of
//   the last whole periods.
MarchState marchState(const Ring<StepRow>& steps);

// What the outcome line ends with: "; steady", "; not settled", "; periodic, period 1.64
// (frequency 0.610), amplitude at the monitoring node U 1.2E-02, V 8.1E-03" (the values
// that swing); empty for None.
std::string marchText(const MarchState& m);

inline constexpr std::size_t kMarchSteps = 16;
inline constexpr double kSteadyChange = 1.0E-4;
inline constexpr double kPeriodicCorrelation = 0.97;

}  // namespace kav
