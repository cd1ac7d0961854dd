#pragma once
// Why a solve did not converge, read from its recent iterations (the case's RECENT):
// - diverged: a residual or monitored value is no longer finite, or the largest residual
//   has grown to kDivergedGrowth times the least it had;
// - precision_stall: the residual has stopped falling at the floor that the rounding of
//   the residual sums sets (the precision's epsilon times the magnitudes of the terms
//   each sum adds up, TermSums): the field cannot get closer in this precision;
// - oscillating: it has stopped falling above that floor; the residual or the monitored
//   values cycle, mostly with a period (an unsteady flow that the steady iteration
//   cannot settle);
// - slow: it is still falling when the iteration limit comes, at a rate that tells how
//   many more iterations would reach SORMAX.
// A converged or interrupted solve has none.
#include <array>
#include <string>

#include "core/residualhistory.hpp"
#include "core/marchstate.hpp"

namespace kav {

enum class Diagnosis { None, Diverged, PrecisionStall, Oscillating, Slow };

// "diverged", "precision_stall", "oscillating", "slow"; nullptr for None.
const char* diagnosisName(Diagnosis d);

struct SolveDiagnosis {
  Diagnosis kind = Diagnosis::None;
  double period = 0.0;   // oscillating: iterations a cycle, 0 when no clear period
  long long more = 0;    // slow: iterations still needed at the current rate
  float least = 0.0F;    // diverged by growth: the least largest residual,
  int leastAt = 0;       // and its iteration
  float floor = 0.0F;    // precision_stall: the floor of the largest residual
  bool wide = false;     // the solve ran in double precision
  bool marching = false; // in a time step of a time-marching run
  bool cycled = false;   // each iteration a multigrid cycle
};

// What the analysis needs of the solve besides its recent iterations.
struct DiagnosisLimits {
  float SORMAX = 0.0F;
  int NITER = 0;                     // the iteration the solve ended at
  bool finite = true;                // every residual and monitored value still finite
  float epsilon = 0.0F;              // of the precision the solve ran in
  std::array<float, 4> RNORM{};      // U, V, mass, energy: the residuals' normalisation
  bool wide = false, marching = false, cycled = false;
};

// The tests, on the largest of the four residuals r at each iteration held:
// - diverged: as above;
// - falling: over the last kTrendIterations held (all when fewer), the least or the
//   largest r of the last third is kFallingDrop decades or more below that of the third
//   before, and the other is not as much above it (a decaying oscillation falls; one that
//   keeps its swing or grows, and round-off noise, do not);
// - at the floor: every residual still above SORMAX is, as the median of the last
//   kFloorIterations, at most kFloorRatio times its floor (TermSums measured);
// - the period: of log10 r or a monitored value, the one that repeats best (see
//   findPeriod), over the iterations held, correlating by kCycleCorrelation or more.
// Falling (or fewer than three iterations held): slow; else at the floor:
// precision_stall; else oscillating.
SolveDiagnosis diagnose(const RecentHistory& recent, const DiagnosisLimits& limits);

// Once per multigrid cycle, cheap enough to be: diverged, or a precision_stall once
// the residual has flattened (less than kFlatGain gained in the last kFlatCycles / 2
// cycles over the kFlatCycles / 2 before them) at its floor; None otherwise.
SolveDiagnosis cycleDiagnosis(const RecentHistory& recent, const DiagnosisLimits& limits);
// Whether the residual has flattened as cycleDiagnosis tests it: the cycles to come
// should measure the term sums.
bool flattened(const RecentHistory& recent);
// Whether the multigrid cycle should stop here, with its diagnosis: a divergence or a stall.
bool shouldStop(const SolveDiagnosis& d);

// What follows the outcome line's text (": the residual has flattened at single
// precision's round-off; try --precision double"), and the advice alone (for the
// summary); empty for None. The advice of a divergence is the caller's (it knows the
// relaxation factors).
std::string diagnosisText(const SolveDiagnosis& d, int NITER);
std::string diagnosisAdvice(const SolveDiagnosis& d, int NITER);

inline constexpr float kDivergedGrowth = 1.0E6F;
inline constexpr std::size_t kTrendIterations = 768;
inline constexpr double kFallingDrop = 0.05;
inline constexpr std::size_t kFloorIterations = 32;
inline constexpr float kFloorRatio = 2.0F;
inline constexpr double kCycleCorrelation = 0.5;
inline constexpr std::size_t kFlatCycles = 16;
inline constexpr float kFlatGain = 0.1F;

// How the last solve ended, beyond its SolveEnd: its diagnosis when it did not
// converge, and the state of a time-marching run.
struct SolveFindings {
  SolveDiagnosis diagnosis;
  MarchState march;
};

}  // namespace kav
