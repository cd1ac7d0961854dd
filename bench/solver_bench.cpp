// Solver speed, and proof that the iteration loop allocates nothing.
//
// Operation-count estimate of one outer iteration of the 48 x 48 mixed-convection case
// with every equation on and one line-solver pass each (2116 interior cells):
//   - assembly, boundary pass and relaxation: about 180 floating-point operations per
//     cell for each momentum component, 60 for the pressure correction (plus its velocity
//     and pressure updates), 90 for energy: about 510 per cell, independent from cell to
//     cell, so throughput-bound at roughly 4 per cycle: ~130 cycles per cell;
//   - one line-solver pass per equation: the forward chain Q(J) = (... + c*Q(J-1))*T is a
//     multiply, an add and a multiply in sequence (about 12 cycles of latency) and the back
//     substitution a multiply and an add (about 8), for each of the two sweep directions:
//     ~40 cycles per cell and pass, 4 passes: ~160 cycles per cell.
//   Together ~290 cycles per cell, ~0.61 M cycles per iteration: about 0.2 ms at 3 GHz.
// The figure to hold against it is BM_MixedConvectionIteration's time per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "core/contro.hpp"
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "problem/caseparams.hpp"
#include "problem/input.hpp"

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

// Reads examples/NAME.inp with some lines replaced, in a scratch folder.
void loadProblem(const std::string& name, const std::vector<std::pair<int, std::string>>& edits) {
  resetFlowState();
  CASEPAR = CasePar{};
  GRIDPAR = GridPar{};
  std::ifstream in(std::string(KAV_SOURCE_DIR) + "/examples/" + name + ".inp");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  for (const auto& [n, text] : edits) lines.at(static_cast<size_t>(n - 1)) = text;
  std::ostringstream s;
  for (const auto& l : lines) s << l << "\n";
  std::istringstream problem(s.str());
  readProblem(problem, "PROB.INP");
}

struct ScratchFolder {
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "kavitron-bench";
  ScratchFolder() {
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
  }
};

// One sweep for every equation: what each outer iteration costs at the minimum.
const std::vector<std::pair<int, std::string>> kOneSweepEach = {
    {89, "1"}, {91, "1"}, {93, "1"}, {95, "1"}, {53, "0"}};

void BM_MixedConvectionIteration(benchmark::State& state) {
  ScratchFolder scratch;
  auto edits = kOneSweepEach;
  edits.push_back({51, "1"});
  loadProblem("mixed-convection", edits);
  CONTRO();  // a fresh start sets up fields, geometry and properties
  for (auto _ : state) {
    // The body of the driver's iteration loop, less its report and progress lines.
    CALCU();
    CALCV();
    CALCP();
    CALCT();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("48 x 48, U V P T, one sweep each");
}
BENCHMARK(BM_MixedConvectionIteration)->Unit(benchmark::kMicrosecond);

// One outer iteration of the lid-driven case as it is run (one sweep each for U and V,
// up to four for the pressure correction), from the field after 100 iterations.
void BM_LidDrivenIteration(benchmark::State& state) {
  ScratchFolder scratch;
  loadProblem("lid-driven", {{51, "100"}});
  CONTRO();
  for (auto _ : state) {
    CALCU();
    CALCV();
    CALCP();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("48 x 48, U V P");
}
BENCHMARK(BM_LidDrivenIteration)->Unit(benchmark::kMicrosecond);

void BM_LidDrivenSteadySolve(benchmark::State& state) {
  ScratchFolder scratch;
  int iterations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    loadProblem("lid-driven", {{53, "1.0E-5"}});
    state.ResumeTiming();
    CONTRO();
    iterations = NITER;
  }
  state.counters["outer_iterations"] = iterations;
  state.SetLabel("48 x 48 to SORMAX 1.0E-5");
}
BENCHMARK(BM_LidDrivenSteadySolve)->Unit(benchmark::kMillisecond);

// Allocations made by 100 more outer iterations than another solve of the same run:
// the iteration loop's share, which must be 0.
void BM_AllocationsPerIteration(benchmark::State& state) {
  ScratchFolder scratch;
  long perIteration = -1;
  for (auto _ : state) {
    auto edits = kOneSweepEach;
    edits.push_back({51, "1"});
    loadProblem("mixed-convection", edits);
    long a0 = g_allocations.load();
    CONTRO();
    long one = g_allocations.load() - a0;
    MAXIT = NITER + 101;
    long a1 = g_allocations.load();
    CONTRO();
    long many = g_allocations.load() - a1;
    perIteration = (many - one) / 100;
    benchmark::DoNotOptimize(perIteration);
  }
  state.counters["allocations_per_iteration"] = static_cast<double>(perIteration);
}
BENCHMARK(BM_AllocationsPerIteration)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kav
