// Solver speed, and proof that the iteration loop allocates nothing.
//
// The bit-identical floor of one outer iteration of the lid-driven 48 x 48 case
// (BM_LidDrivenIteration: U and V one line-solver pass each, the pressure correction
// four; 46 x 46 = 2116 interior cells):
//   - every line-solver pass is two sets of line sweeps, and each is one dependency
//     chain: line I's forward recurrence Q(J) = (... + COEFS*Q(J-1))*T is a multiply,
//     an add and a multiply in sequence, its back substitution PHI(J) = P*PHI(J+1) + Q(J)
//     a multiply and an add, and line I+1 needs line I's finished values (Gauss-Seidel
//     between lines). Five dependent operations per cell and direction: 6 passes x 2
//     directions x 2116 cells x 5 operations, nothing of it reorderable without
//     changing the bits;
//   - the residual sums (RESU, RESV, RESM and the line solver's residual after all but
//     the last pressure pass: 6 sums of 2116 terms) must add in their own order: one
//     dependent add per term;
//   - everything else (assembly, boundary pass, relaxation, line factors, velocity and
//     pressure updates) is independent from cell to cell and vectorises.
// BM_DependencyChainFloor runs exactly these chains, with the operation order of the
// solver and nothing else, on this machine: its time is the floor of the chains. On
// the machine of these notes (15-core AMD EPYC, shared and noisy; medians of 7, three
// rounds side by side): the chains 148-154 us, one outer iteration 204-241 us, about
// 1.4x. The cell work adds about 20 us to the chains at its throughput (about 420
// operations per cell for U, V and P, 8 lanes wide, 2 vector operations per cycle),
// which makes about 170 us the floor of the whole iteration. Where the time goes, by perf on BM_LidDrivenIteration: the sweeps 64 %
// (the chains); the line solver's residuals between pressure passes 7 % (their sum is a
// chain too); the west-east line factors 5 % (their divisions run along I, strided in
// memory, and do not vectorise); the assembly of U and V 9 %, of P 2 %; relaxation and
// velocity-correction coefficients 6 %; the pressure correction's updates 3 %; the
// boundary passes 1 %. Everything but the chains runs between them, not beside them:
// the next phase needs the finished field.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/contro.hpp"
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "core/methodnames.hpp"
#include "core/precisioncopy.hpp"
#include "core/quantities.hpp"
#include "files/published.hpp"
#include "files/summary.hpp"
#include "run/cavitycase.hpp"
#include "run/run.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of the process is counted, so a solve can be checked for allocations.
// (GCC takes the replaced pair for a mismatch when both are visible in one file.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace kav {
namespace {

// The cavity's hooks for either precision.
const CaseHooks& hooksFor(float) { return cavityCase(); }
const CaseHooksD& hooksFor(double) { return cavityCaseD(); }

// One sweep for every equation: what each outer iteration costs at the minimum.
const std::vector<std::pair<int, std::string>> kOneSweepEach = {
    {89, "1"}, {91, "1"}, {93, "1"}, {95, "1"}, {53, "1.0E-30"}};

void BM_MixedConvectionIteration(benchmark::State& state) {
  const test::ScratchDir scratch;
  auto edits = kOneSweepEach;
  edits.push_back({51, "1"});
  FlowCase c;
  test::loadExample(c, "mixed-convection", edits);
  test::solve(c);  // a fresh start sets up fields, geometry and properties
  const CaseHooks& cavity = cavityCase();
  for (auto _ : state) {
    // The body of the driver's iteration loop, less its report and progress lines.
    CALCU(c, cavity);
    CALCV(c, cavity);
    CALCP(c, cavity);
    CALCT(c, cavity);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("48 x 48, U V P T, one sweep each");
}
BENCHMARK(BM_MixedConvectionIteration)->Unit(benchmark::kMicrosecond);

// One outer iteration of the lid-driven case as it is run (one sweep each for U and V,
// up to four for the pressure correction), from the field after 100 iterations, in
// the precision R (double: the case widened at the start and solved in double).
template <class R>
void lidDrivenIteration(benchmark::State& state) {
  const test::ScratchDir scratch;
  FlowCase read;
  test::loadExample(read, "lid-driven", {{51, "100"}});
  BasicFlowCase<R> c;
  if constexpr (std::is_same_v<R, float>) {
    c = std::move(read);
  } else {
    c = widened(read);
  }
  test::TestMonitor monitor;
  const BasicCaseHooks<R>& cavity = hooksFor(R());
  RunIO io;
  CONTRO(c, cavity, io, monitor);
  // Every timed iteration starts from this field: run on, the solve would converge
  // and the pressure correction need fewer passes than it does in a real solve.
  const BasicFlowFld<R> start = c;
  for (auto _ : state) {
    state.PauseTiming();
    static_cast<BasicFlowFld<R>&>(c) = start;
    state.ResumeTiming();
    CALCU(c, cavity);
    CALCV(c, cavity);
    CALCP(c, cavity);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::is_same_v<R, float> ? "48 x 48, U V P" : "48 x 48, U V P, double precision");
}
void BM_LidDrivenIteration(benchmark::State& state) { lidDrivenIteration<float>(state); }
BENCHMARK(BM_LidDrivenIteration)->Unit(benchmark::kMicrosecond);
void BM_LidDrivenIterationDouble(benchmark::State& state) { lidDrivenIteration<double>(state); }
BENCHMARK(BM_LidDrivenIterationDouble)->Unit(benchmark::kMicrosecond);

// The dependency chains of one lid-driven outer iteration alone (see the top of this
// file): 6 passes of north-south and west-east line sweeps over 46 x 46 cells, each a
// forward multiply-add-multiply and a back multiply-add per cell, lines in sequence;
// then 6 residual sums in order. The values stay in range (T < 1, P < 1).
void BM_DependencyChainFloor(benchmark::State& state) {
  constexpr int N = 46;
  static float a[N][N], t[N][N], p[N][N], phi[N + 2][N + 2], q[N + 1];
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j) a[i][j] = 0.2F, t[i][j] = 0.3F, p[i][j] = 0.25F, phi[i + 1][j + 1] = 0.1F;
  for (auto _ : state) {
    for (int pass = 0; pass < 6; ++pass) {
      for (int dir = 0; dir < 2; ++dir) {
        for (int i = 0; i < N; ++i) {
          q[0] = phi[i][0];
          for (int j = 0; j < N; ++j) q[j + 1] = (a[i][j] * phi[i][j + 1] + a[i][j] + a[i][j] * q[j]) * t[i][j];
          for (int j = N - 1; j >= 0; --j) phi[i + 1][j + 1] = p[i][j] * phi[i + 1][j + 2] + q[j + 1];
        }
      }
    }
    float r = 0.0F;
    for (int k = 0; k < 6; ++k)
      for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) r += a[i][j];
    benchmark::DoNotOptimize(r);
    benchmark::ClobberMemory();
  }
  state.SetLabel("6 passes of line sweeps and 6 ordered sums, 46 x 46");
}
BENCHMARK(BM_DependencyChainFloor)->Unit(benchmark::kMicrosecond);

void BM_LidDrivenSteadySolve(benchmark::State& state) {
  const test::ScratchDir scratch;
  int iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FlowCase c;
    test::loadExample(c, "lid-driven", {{53, "1.0E-5"}});
    state.ResumeTiming();
    test::solve(c);
    iterations = c.NITER;
  }
  state.counters["outer_iterations"] = iterations;
  state.SetLabel("48 x 48 to SORMAX 1.0E-5");
}
BENCHMARK(BM_LidDrivenSteadySolve)->Unit(benchmark::kMillisecond);

// Allocations made by 100 more outer iterations than another solve of the same run:
// the iteration loop's share, which must be 0. The residual history is kept, as
// --csv history asks: its room is reserved before the loop. Each solve is the Solve
// item's, in double precision the run's double case carried on and narrowed back; both
// measured solves continue the run, so that the report's opening part (a fresh run's)
// is in neither.
void allocationsPerIteration(benchmark::State& state, Precision precision, bool multigrid = false) {
  const test::ScratchDir scratch;
  long perIteration = -1;
  std::size_t rows = 0;
  for (auto _ : state) {
    auto edits = kOneSweepEach;
    edits.push_back({51, "1"});
    Run run({.scheme = Convection::Hybrid, .grid = GridLayout::Stretched, .precision = precision,
             .multigrid = multigrid, .folder = ""});
    FlowCase& c = run.flowCase();
    test::loadExample(c, "mixed-convection", edits);
    c.HISTORY.enabled = true;
    test::TestMonitor monitor;
    run.solve(monitor);
    c.MAXIT = c.NITER + 1;
    long a0 = g_allocations.load();
    run.solve(monitor);
    long one = g_allocations.load() - a0;
    c.MAXIT = c.NITER + 101;
    long a1 = g_allocations.load();
    run.solve(monitor);
    long many = g_allocations.load() - a1;
    perIteration = (many - one) / 100;
    rows = c.HISTORY.rows.size();
    benchmark::DoNotOptimize(perIteration);
  }
  state.counters["allocations_per_iteration"] = static_cast<double>(perIteration);
  state.counters["history_rows"] = static_cast<double>(rows);
}
void BM_AllocationsPerIteration(benchmark::State& state) { allocationsPerIteration(state, Precision::Single); }
BENCHMARK(BM_AllocationsPerIteration)->Iterations(1)->Unit(benchmark::kMillisecond);
void BM_AllocationsPerIterationDouble(benchmark::State& state) { allocationsPerIteration(state, Precision::Double); }
BENCHMARK(BM_AllocationsPerIterationDouble)->Iterations(1)->Unit(benchmark::kMillisecond);
// With --multigrid an iteration is a cycle: its coarse grids are made once per solve.
void BM_AllocationsPerCycleMultigrid(benchmark::State& state) {
  allocationsPerIteration(state, Precision::Single, true);
}
BENCHMARK(BM_AllocationsPerCycleMultigrid)->Iterations(1)->Unit(benchmark::kMillisecond);

// Re 1000 on 130 x 130 nodes (128 x 128 cells) with the central scheme, solved to SORMAX
// 1.0E-5 once, the stretching factor the argument in thousandths (10000: nearly uniform,
// 1020: packed at the walls): the time, and the distance to Botella & Peyret's spectral
// solution (1998) as counters: the largest deviation of u on x = 0.5 and of v on y = 0.5
// at their 15 interior stations, and psi_min against theirs.
void BM_FineGridRe1000(benchmark::State& state) {
  const test::ScratchDir scratch;
  float du = 0, dv = 0, psi = 0;
  int iterations = 0;
  const std::string stretch = std::to_string(static_cast<double>(state.range(0)) / 1000.0);
  for (auto _ : state) {
    state.PauseTiming();
    FlowCase c;
    c.MAXNODES = 130;
    test::loadExample(c, "lid-driven", {{19, "130"}, {21, "130"}, {23, stretch}, {25, stretch}, {44, "1000.0"},
                                        {51, "100000"}, {106, "65"}, {108, "65"}, {110, "1000000"}});
    c.SCHEME = Convection::Central;
    state.ResumeTiming();
    test::solve(c);
    state.PauseTiming();
    iterations = c.NITER;
    du = largestDeviation(uCentreLine(c), published::botellaPeyret(1000)->u);
    dv = largestDeviation(vCentreLine(c), published::botellaPeyret(1000)->v);
    psi = cavityQuantities(c).psiMin.value;
    state.ResumeTiming();
  }
  state.counters["outer_iterations"] = iterations;
  state.counters["max_du_BP"] = du;
  state.counters["max_dv_BP"] = dv;
  state.counters["psi_min_error_pct"] = 100.0F * std::fabs(psi / published::botellaPeyretVortex(1000)->psi - 1.0F);
  state.SetLabel("130 x 130, Re 1000, central, stretching " + stretch + ", to SORMAX 1.0E-5");
}
BENCHMARK(BM_FineGridRe1000)->Arg(10000)->Arg(1020)->Iterations(1)->Unit(benchmark::kSecond);

// The benchmark-grade solve: N x N nodes at the centres of equal cells (--grid
// uniform), Re from the first argument, to SORMAX 1.0E-5: the time, and the distance to
// the published centre lines as counters — Ghia, Ghia & Shin (1982) at Re 100 and 400,
// Botella & Peyret (1998) at Re 1000, Erturk, Corke & Gokcol (2005) from Re 2500 (u on
// x = 0.5, v on y = 0.5, interior stations) — and psi_min, against Botella & Peyret's at
// Re 1000, Erturk's and Bruneau & Saad's where they give one. The third argument 1: each
// iteration a multigrid cycle (--multigrid); the fourth the scheme (2 QUICK, 1 central).
// From 514 x 514 nodes in double precision: single precision's sums stop above SORMAX.
void BM_UniformCells(benchmark::State& state) {
  const test::ScratchDir scratch;
  const int Re = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const bool multigrid = state.range(2) != 0;
  const auto scheme = static_cast<Convection>(state.range(3));
  const bool inDouble = n >= 514;
  const published::Profiles* p = Re == 1000  ? published::botellaPeyret(float(Re))
                                 : Re >= 2500 ? published::erturk(float(Re))
                                              : published::ghia(float(Re));
  float du = 0, dv = 0, psi = 0;
  int iterations = 0;
  bool converged = false;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string nodes = std::to_string(n), monitor = std::to_string(n / 2);
    FlowCase c;
    c.MAXNODES = n;
    c.LAYOUT = GridLayout::Uniform;  // chosen before the problem is read, as the command line does
    test::loadExample(c, "lid-driven", {{19, nodes}, {21, nodes}, {44, std::to_string(Re) + ".0"},
                                        {51, "100000"}, {106, monitor}, {108, monitor}, {110, "1000000"}});
    c.SCHEME = scheme;
    c.MULTIGRID = multigrid;
    c.PRECISION = inDouble ? Precision::Double : Precision::Single;
    state.ResumeTiming();
    converged = (inDouble ? test::solveAsRun(c) : test::solve(c)) == SolveEnd::Converged;
    state.PauseTiming();
    iterations = c.NITER;
    du = largestDeviation(uCentreLine(c), p->u);
    dv = largestDeviation(vCentreLine(c), p->v);
    psi = cavityQuantities(c).psiMin.value;
    state.ResumeTiming();
  }
  state.counters["outer_iterations"] = iterations;
  state.counters["converged"] = converged ? 1 : 0;
  state.counters["max_du"] = du;
  state.counters["max_dv"] = dv;
  state.counters["psi_min"] = psi;
  const auto psiError = [&](const char* name, const published::Vortex* v) {
    if (v != nullptr) state.counters[name] = 100.0F * std::fabs(psi / v->psi - 1.0F);
  };
  psiError("psi_min_error_pct", Re == 1000 ? published::botellaPeyretVortex(1000) : nullptr);
  psiError("psi_min_vs_Erturk_pct", Re > 1000 ? published::erturkVortex(float(Re)) : nullptr);
  psiError("psi_min_vs_BS_pct", Re > 1000 ? published::bruneauSaadVortex(float(Re)) : nullptr);
  state.SetLabel(std::to_string(n) + " x " + std::to_string(n) + " uniform cells, " +
                 std::string(nameOf(kSchemeNames, scheme)) + (multigrid ? ", multigrid" : "") +
                 (inDouble ? ", double" : "") + ", Re " + std::to_string(Re) +
                 (Re == 1000   ? ", against Botella & Peyret 1998"
                  : Re >= 2500 ? ", against Erturk, Corke & Gokcol 2005"
                               : ", against Ghia, Ghia & Shin 1982"));
}
constexpr int kQuick = static_cast<int>(Convection::Quick), kCentral = static_cast<int>(Convection::Central);
BENCHMARK(BM_UniformCells)
    ->Args({100, 130, 0, kQuick})
    ->Args({400, 130, 0, kQuick})
    ->Args({1000, 130, 0, kQuick})
    ->Args({1000, 258, 0, kQuick})
    ->Args({100, 130, 1, kQuick})
    ->Args({100, 130, 1, kCentral})
    ->Args({400, 130, 1, kQuick})
    ->Args({1000, 130, 1, kQuick})
    ->Args({1000, 258, 1, kQuick})
    ->Args({5000, 514, 1, kQuick})
    ->Args({10000, 514, 1, kQuick})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// What a run costs after its solve for --summary, and the node stream function and
// vorticity of the VTK file and field table, on the converged 48 x 48 Re 100 field.
void BM_SummaryAndStreamFunction(benchmark::State& state) {
  const test::ScratchDir scratch;
  FlowCase c;
  test::loadExample(c, "lid-driven", {});
  test::solve(c);
  Field psi, vort;
  for (auto _ : state) {
    std::string text = summaryText(c, RunOutcome{SolveEnd::Converged, 0, 0.0});
    nodeStreamAndVorticity(c, psi, vort);
    benchmark::DoNotOptimize(text.data());
    benchmark::DoNotOptimize(psi.data());
    benchmark::DoNotOptimize(vort.data());
  }
  state.SetLabel("48 x 48: summary text, psi and vorticity at the nodes");
}
BENCHMARK(BM_SummaryAndStreamFunction)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kav
