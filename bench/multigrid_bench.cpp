// The multigrid cycle's efficiency: Ghia's lid-driven cavity from rest, uniform cells,
// QUICK, the examples' relaxation, to SORMAX 1.0E-5 with --multigrid, N x N nodes.
// Counters:
//   cycles          the cycles of the solve (the first one includes the full-multigrid
//                   start from the coarsest grid);
//   factor          the asymptotic convergence factor: the largest normalised residual's
//                   mean reduction per cycle over the solve's last three cycles;
//   work_units      the solve's processor time over that of one fine-grid outer
//                   iteration of the single-grid solve (the default path), less what
//                   every solve costs besides its iterations (the report's opening and
//                   closing); all measured side by side in this process, each the least
//                   of three tries;
//   seconds         the solve's processor time.
// Run by hand:
//   kavitron_bench --benchmark_filter=MultigridWork
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string>

#include "core/flowstate.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Where single precision's residual sums stop above SORMAX: from a quarter million cells
// on, and at Re 100 from 256 x 256 cells (the viscous coefficients are largest there).
bool doublePrecision(int Re, int n) { return n >= 514 || (Re <= 100 && n >= 258); }

// One solve from rest of the cavity at Re on N x N nodes, to SORMAX, at most MAXIT
// iterations; F(case, outcome) after it.
template <class F>
void solveCavity(int Re, int n, bool multigrid, int maxit, const char* sormax, F f) {
  const std::string nodes = std::to_string(n), middle = std::to_string(n / 2);
  Run run({.scheme = Convection::Quick, .grid = GridLayout::Uniform,
           .precision = doublePrecision(Re, n) ? Precision::Double : Precision::Single, .multigrid = multigrid,
           .capacity = n, .folder = ""});
  FlowCase& c = run.flowCase();
  test::loadExample(c, "lid-driven",
                    {{19, nodes}, {21, nodes}, {44, std::to_string(Re) + ".0"}, {51, std::to_string(maxit)},
                     {53, sormax}, {106, middle}, {108, middle}, {110, "1000000"}});
  c.HISTORY.enabled = multigrid;
  test::TestMonitor nobody;
  const SolveEnd end = run.solve(nobody);
  f(c, end);
}

// Seconds of processor time of f, the least of three tries.
template <class F>
double leastOfThree(F f) {
  double best = 1e300;
  for (int k = 0; k < 3; ++k) {
    const double t0 = processSeconds();
    f();
    best = std::min(best, processSeconds() - t0);
  }
  return best;
}

void BM_MultigridWork(benchmark::State& state) {
  const test::ScratchDir scratch;
  const int Re = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const int sweeps = n >= 1026 ? 4 : n >= 514 ? 8 : 30;
  int cycles = 0;
  double factor = 0.0, solve = 0.0, iteration = 0.0, overhead = 0.0;
  bool converged = false;
  for (auto _ : state) {
    // One fine outer iteration: the single-grid solve of 2 M iterations less that of M,
    // which leaves out what every solve costs besides its iterations.
    auto sweepsOf = [&](int m) {
      return leastOfThree([&] { solveCavity(Re, n, false, m, "1.0E-30", [](const FlowCase&, SolveEnd) {}); });
    };
    const double few = sweepsOf(sweeps);
    iteration = (sweepsOf(2 * sweeps) - few) / sweeps;
    overhead = std::max(0.0, few - sweeps * iteration);
    solve = leastOfThree([&] {
      solveCavity(Re, n, true, 200, "1.0E-5", [&](const FlowCase& c, SolveEnd end) {
        converged = end == SolveEnd::Converged;
        cycles = c.NITER;
        const auto& rows = c.HISTORY.rows;
        auto largest = [](const HistoryRow& r) { return std::max({r.RESU, r.RESV, r.RESM, r.REST}); };
        const int span = std::min(3, static_cast<int>(rows.size()) - 1);
        factor = span > 0 ? std::pow(largest(rows.back()) / largest(rows[rows.size() - 1 - span]), 1.0 / span) : 0.0;
      });
    });
  }
  state.counters["cycles"] = cycles;
  state.counters["factor"] = factor;
  state.counters["work_units"] = (solve - overhead) / iteration;
  state.counters["seconds"] = solve;
  state.counters["converged"] = converged ? 1 : 0;
  state.SetLabel(std::to_string(n) + " x " + std::to_string(n) + " nodes, Re " + std::to_string(Re) +
                 (doublePrecision(Re, n) ? ", double precision" : ""));
}
BENCHMARK(BM_MultigridWork)
    ->ArgsProduct({{100, 1000}, {66, 130, 258, 514, 1026}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kav
