// The side-heated cavity against its benchmarks: examples/natural-convection.toml at a
// Rayleigh number of 1E3 to 1E6 on N x N nodes at the centres of equal cells with QUICK,
// to SORMAX 1.0E-5 (the arguments: log10 Ra, N, 1 for multigrid cycles, 1 for double
// precision: below Ra 1E5 on 130 x 130 the energy residual's sum stops near 2E-5 in
// single precision, the conduction's coefficients large beside the flow's). The time,
// and as counters the mean Nusselt number of the hot wall, u_max on x = 0.5 and v_max on
// y = 0.5 (in alpha/L) with their deviations in per cent from de Vahl Davis (1983) and
// Hortmann, Peric & Scheuerer (1990) where they give them, and psi at the centre.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "casefile/casefile.hpp"
#include "core/flowstate.hpp"
#include "core/heatedwalls.hpp"
#include "core/quantities.hpp"
#include "files/published.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

void deviation(benchmark::State& state, const char* name, float value, float published) {
  if (!std::isnan(published)) state.counters[name] = 100.0 * (value / published - 1.0);
}

void BM_SideHeated(benchmark::State& state) {
  const test::ScratchDir scratch;
  const int exponent = static_cast<int>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  const bool multigrid = state.range(2) != 0;
  const bool twice = state.range(3) != 0;
  const float Ra = std::pow(10.0F, static_cast<float>(exponent));
  const std::string nodes = std::to_string(n), monitor = std::to_string(n / 2);
  float nu = 0, u = 0, v = 0, psi = 0;
  int iterations = 0;
  SolveEnd end = SolveEnd::Converged;
  for (auto _ : state) {
    state.PauseTiming();
    ProblemSettings s = readCaseFile(KAV_SOURCE_DIR "/examples/natural-convection.toml");
    applyAssignments(s, {"RAYLEIGH=1e" + std::to_string(exponent), "NPTX=" + nodes, "NPTY=" + nodes,
                         "IMON=" + monitor, "JMON=" + monitor, "MAXIT=100000", "NITPRI=1000000"});
    checkSettings(s);
    FlowCase c;
    c.MAXNODES = n;
    c.LAYOUT = GridLayout::Uniform;
    c.SCHEME = Convection::Quick;
    c.MULTIGRID = multigrid;
    c.PRECISION = twice ? Precision::Double : Precision::Single;
    applySettings(c, s);
    state.ResumeTiming();
    end = test::solveAsRun(c);
    state.PauseTiming();
    iterations = c.NITER;
    nu = heatedWalls(c)->nuHot;
    u = largestCentreU(c).value;
    v = cavityQuantities(c).vMax;
    psi = centrePsi(c);
    state.ResumeTiming();
  }
  state.counters["outer_iterations"] = iterations;
  state.counters["converged"] = end == SolveEnd::Converged;
  state.counters["Nu"] = nu;
  state.counters["u_max"] = u;
  state.counters["v_max"] = v;
  state.counters["psi_centre"] = psi;
  if (const published::HeatedCavity* d = published::deVahlDavis(Ra)) {
    deviation(state, "Nu_dVD_pct", nu, d->nuMean);
    deviation(state, "u_dVD_pct", u, d->uMax.value);
    deviation(state, "v_dVD_pct", v, d->vMax.value);
  }
  if (const published::HeatedCavity* h = published::hortmann(Ra)) {
    deviation(state, "Nu_HPS_pct", nu, h->nuMean);
    deviation(state, "u_HPS_pct", u, h->uMax.value);
    deviation(state, "v_HPS_pct", v, h->vMax.value);
  }
  state.SetLabel("Ra 1e" + std::to_string(exponent) + ", " + nodes + " x " + nodes + " nodes, uniform cells, QUICK" +
                 (multigrid ? ", multigrid" : "") + (twice ? ", double precision" : ""));
}
BENCHMARK(BM_SideHeated)
    ->Args({3, 130, 1, 1})
    ->Args({4, 130, 1, 1})
    ->Args({5, 130, 1, 0})
    ->Args({6, 130, 1, 0})
    ->Args({6, 258, 1, 0})
    ->Args({5, 130, 0, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kav
