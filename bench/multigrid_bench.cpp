// The multigrid cycle's efficiency: Ghia's lid-driven cavity from rest, uniform cells,
// QUICK, the examples' relaxation, to SORMAX 1.0E-5, N x N nodes, double precision (no
// round-off floor above SORMAX), the cycles driven here as the solve drives them.
// Counters:
//   cycles          the cycles of the solve;
//   factor          the asymptotic convergence factor: the largest normalised residual's
//                   geometric mean reduction per cycle over the solve's last three cycles;
//   work_units      the solve's smoothing work in fine-grid smoothing steps (one step of
//                   all the equations on the fine grid is 1, a step on a coarser grid its
//                   share of the fine grid's cells);
//   seconds         the solve's processor time;
//   time_units      the solve's processor time over that of one fine-grid smoothing step
//                   (the least of three, at the converged fields): the work units with
//                   what the cycle does besides smoothing (residuals, grid transfers,
//                   the coarse grids' making).
// Run by hand:
//   kavitron_bench --benchmark_filter=MultigridWork
// KAV_MG_TRACE=1 in the environment prints each cycle's residual and work; the cycles'
// growth with the grid: MultigridGridGrowth (below).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/flowstate.hpp"
#include "core/boxsmoother.hpp"
#include "core/casearrays.hpp"
#include "core/geom.hpp"
#include "core/multigrid.hpp"
#include "core/precisioncopy.hpp"
#include "core/startstate.hpp"
#include "run/cavitycase.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

struct CycleRun {
  int cycles = 0;
  double factor = 0.0, work = 0.0, seconds = 0.0, step = 0.0;
  bool converged = false;
};

// One multigrid solve from rest of the cavity at Re on N x N nodes, at most MAXIT cycles.
CycleRun solveCavity(int Re, int n, int maxit) {
  const std::string nodes = std::to_string(n), middle = std::to_string(n / 2);
  FlowCase narrow;
  narrow.SCHEME = Convection::Quick;
  narrow.LAYOUT = GridLayout::Uniform;
  narrow.PRECISION = Precision::Double;
  narrow.MULTIGRID = true;
  narrow.MAXNODES = n;
  test::loadExample(narrow, "lid-driven",
                    {{19, nodes}, {21, nodes}, {44, std::to_string(Re) + ".0"}, {106, middle}, {108, middle}});
  FlowCaseD c = widened(narrow);
  GEOM(c);
  const CaseHooksD& hooks = cavityCaseD(false);
  STARTSTATE(c, hooks);
  c.FRESH = false;
  const bool trace = std::getenv("KAV_MG_TRACE") != nullptr;

  CycleRun run;
  const double t0 = processSeconds();
  Multigrid<double> multigrid(c, hooks, true);
  std::vector<double> largest;
  while (run.cycles < maxit) {
    ++run.cycles;
    ++c.NITER;
    multigrid.cycle(c);
    const double r = std::max({c.RESU / c.RNORMU, c.RESV / c.RNORMV, c.RESM / c.RNORMM, c.REST / c.RNORMT});
    largest.push_back(r);
    if (trace) std::printf("  cycle %3d  residual %.3e  work %7.2f\n", run.cycles, r, multigrid.work());
    if (!std::isfinite(r)) break;
    if (r <= c.SORMAX) {
      run.converged = true;
      break;
    }
  }
  run.seconds = processSeconds() - t0;
  run.work = multigrid.work();
  BoxSystem<double> box(c.NPTX, c.NPTY, kCycleLanes + 12);
  Workers alone(1);
  std::vector<BoxLines<double>> room(1, BoxLines<double>(std::max(c.NPTX, c.NPTY)));
  run.step = 1e300;
  for (int k = 0; k < 3; ++k) {
    const double s0 = processSeconds();
    boxSmoothing(c, hooks, box, alone, room);
    run.step = std::min(run.step, processSeconds() - s0);
  }
  const int span = std::min(3, static_cast<int>(largest.size()) - 1);
  if (span > 0) run.factor = std::pow(largest.back() / largest[largest.size() - 1 - span], 1.0 / span);
  return run;
}

void BM_MultigridWork(benchmark::State& state) {
  const test::ScratchDir scratch;
  const int Re = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  CycleRun run;
  for (auto _ : state) run = solveCavity(Re, n, 200);
  state.counters["cycles"] = run.cycles;
  state.counters["factor"] = run.factor;
  state.counters["work_units"] = run.work;
  state.counters["seconds"] = run.seconds;
  state.counters["time_units"] = run.seconds / run.step;
  state.counters["converged"] = run.converged ? 1 : 0;
  state.SetLabel(std::to_string(n) + " x " + std::to_string(n) + " nodes, Re " + std::to_string(Re));
}
BENCHMARK(BM_MultigridWork)
    ->ArgsProduct({{100, 1000}, {66, 130, 258, 514, 1026}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The cycles to SORMAX 1.0E-5 at Re (the argument) on 66, 130, 258 and 514 nodes each
// way, and the largest ratio of one grid's cycles to those of the grid of half its cells
// (a cycle whose work does not grow faster than the grid's keeps it near 1):
//   kavitron_bench --benchmark_filter=MultigridGridGrowth
void BM_MultigridGridGrowth(benchmark::State& state) {
  const test::ScratchDir scratch;
  const int Re = static_cast<int>(state.range(0));
  double growth = 0.0;
  bool converged = true;
  for (auto _ : state) {
    int coarser = 0;
    for (int n : {66, 130, 258, 514}) {
      const CycleRun run = solveCavity(Re, n, 200);
      converged = converged && run.converged;
      state.counters["cycles_" + std::to_string(n)] = run.cycles;
      if (coarser > 0) growth = std::max(growth, double(run.cycles) / coarser);
      coarser = run.cycles;
    }
  }
  state.counters["largest_growth"] = growth;
  state.counters["converged"] = converged ? 1 : 0;
  state.SetLabel("Re " + std::to_string(Re) + ", 66 to 514 nodes");
}
BENCHMARK(BM_MultigridGridGrowth)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kav
