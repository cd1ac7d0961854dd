#include "core/multigrid.hpp"

#include <algorithm>
#include <cmath>

#include "core/assembly.hpp"
#include "core/boxsmoother.hpp"
#include "core/casearrays.hpp"
#include "core/equations.hpp"
#include "core/gridtransfer.hpp"
#include "core/solverefused.hpp"
#include "core/startstate.hpp"

namespace kav {
namespace {

constexpr int kFewestCoarseCells = 4;
// The fewest cells of a grid whose smoothing goes on the run's threads: on fewer, handing
// out its steps costs more than they take.
constexpr int kThreadedCells = 64 * 64;
// The most smoothing steps on the coarsest grid per visit: 200, and no more than the
// work of 8 steps on the finest (a coarsest grid of 32 x 32 cells under 128 x 128, as
// buoyancy leaves it at Gr 1E6: 128 steps; at 2 the cycles went from 16-18 to 30-36, at 1
// one case no longer converged in 60).
constexpr int kCoarsestMost = 200;
constexpr double kCoarsestWork = 8.0;
// The largest cell Rayleigh number of a coarse grid the buoyant cycle uses: of the
// stably layered mixed-convection cavity (hot lid, Pr 0.71) at Gr 1E6 the grids of
// 16 x 16 cells (cell Rayleigh number 173) and at Gr 1E5 those of 8 x 8 (139) never
// settled under the coarser grids' corrections, nor did the side-heated cavity's of
// 32 x 32 at Ra 1E7 (305); with the buoyant smoothing's relaxation (boxsmoother) its
// grid of 64 x 64 cells (38) did. At 25 the side-heated cavity at Ra 1E7 on 130 x 130
// nodes kept no coarse grid and took 5730 cycles, against 22 at 80 (between the
// largest seen to converge and the mixed cavity's least seen not to).
constexpr double kLargestCellRayleigh = 80.0;
// The largest cell Reynolds number (density x the fastest boundary or field speed x the
// widest cell / viscosity) of a coarse grid that takes the fine grid's scheme; above it,
// and on the coarsest grid, the hybrid scheme. The second-order coarse grids are what
// keep the cycle's factor at Re 1000 (130 x 130 nodes, QUICK, double precision: 0.15
// against 0.55 with hybrid coarse grids) and what let Re 10000 on 258 x 258 converge (53
// cycles; with the grid of 128 x 128 cells, cell Reynolds number 78, hybrid too it stalled
// near 3E-3). At 250 Re 10000 stalled again; on the coarsest grid, where QUICK falls back
// to central differences at the walls of its 4 x 4 cells, Re 400 diverged.
constexpr double kLargestCellReynolds = 150.0;
// The cycles on each coarse grid of the full-multigrid start. Lid-driven cavity from rest,
// QUICK, uniform cells, double precision, to 1E-5 (fine-grid smoothing steps): 1 turn,
// 130 to 514 nodes at Re 100 and 1000, 4 cycles, 17.6-18.3 steps; 2 turns, the same
// cycles, 18.9-19.8 steps; no start, 6-7 cycles, 24.3-28.7 steps.
constexpr int kStartTurns = 1;

template <class R>
R widestCell(const NodeArray1<R>& faces, int last, int merged) {
  R widest = 0.0F;
  for (int K = 2; K + merged <= last; K += merged) widest = std::max(widest, faces(K + merged) - faces(K));
  return widest;
}

// The residual of each cell of an assembled equation at the field PHI.
template <class R>
void equationResiduals(const BasicFlowCase<R>& c, const NodeArray2<R>& PHI, int ISTART, int JSTART, NodeArray2<R>& r,
                       Workers& w) {
  forRowBlocks(w, JSTART, c.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J)
      for (int I = ISTART; I <= c.NPTXM1; ++I) r(I, J) = cellResidual(c, PHI, I, J, centralCoefficient(c, I, J));
  });
}

// Nodes of the coarse axis: at the centres of the merged cells, the outer ones mirrored
// about the walls. The faces, midway between nodes, are then fine faces where the cells
// are equal, and near them on a stretched grid (the coarse source absorbs the difference).
template <class R>
void coarseNodes(const NodeArray1<R>& fineFaces, int fineLast, NodeArray1<R>& nodes, int last) {
  for (int K = 2; K < last; ++K) nodes(K) = 0.5F * (fineFaces(2 * K - 2) + fineFaces(2 * K));
  nodes(1) = 2.0F * fineFaces(2) - nodes(2);
  nodes(last) = 2.0F * fineFaces(fineLast) - nodes(last - 1);
}

// Whether the grid of F's cells merged two by two has a cell Reynolds number of at most
// kLargestCellReynolds at SPEED.
template <class R>
bool belowCellReynolds(const BasicFlowCase<R>& f, R speed) {
  const R widest = std::max(widestCell(f.XSTAGU, f.NPTX, 2), widestCell(f.YSTAGV, f.NPTY, 2));
  return f.DENREF * speed * widest / f.VISREF <= R(kLargestCellReynolds);
}

template <class R>
std::unique_ptr<BasicFlowCase<R>> coarseCase(const BasicFlowCase<R>& f, const BasicCaseHooks<R>& hooks, R speed,
                                             bool coarsest) {
  const int nx = (f.NPTX - 2) / 2 + 2, ny = (f.NPTY - 2) / 2 + 2;
  auto g = std::make_unique<BasicFlowCase<R>>();
  // The case's values as the finer grid has them.
  static_cast<BasicTimeCtl<R>&>(*g) = f;
  static_cast<BasicIterCtl<R>&>(*g) = f;
  static_cast<BasicRelax<R>&>(*g) = f;
  static_cast<BasicSolvSel<R>&>(*g) = f;
  static_cast<BasicSweeps<R>&>(*g) = f;
  static_cast<BasicCasePar<R>&>(*g) = f;
  g->WALLS = f.WALLS;
  static_cast<BasicGridPar<R>&>(*g) = f;
  static_cast<PrecSel&>(*g) = f;
  g->AXISYM = f.AXISYM;
  g->INCALU = f.INCALU, g->INCALV = f.INCALV, g->INCALP = f.INCALP;
  // The energy equation under-relaxed at 0.8 at most on the coarse grids: at the fine
  // grid's 1.0 the buoyant cavity's cycles (mixed convection, 34 x 34, double
  // precision) swung between residuals of 6E-8 and 5E-7 and never converged; at 0.8
  // and at 0.6 they converged to 1E-8 in 34 cycles.
  g->INCALT = f.INCALT;
  g->URFT = std::min(f.URFT, R(0.8F));
  g->INPRO = f.INPRO, g->VISREF = f.VISREF, g->DENREF = f.DENREF, g->PRANDL = f.PRANDL;
  g->NPTX = nx;
  g->NPTY = ny;
  g->MULTIGRID = true;  // smoothed by the cycle: the work it holds is the cycle's
  sizeArrays(*g, nx, ny);
  coarseNodes(f.XSTAGU, f.NPTX, g->XNODE, nx);
  coarseNodes(f.YSTAGV, f.NPTY, g->YNODE, ny);
  g->IPREF = (f.IPREF + 2) / 2;
  g->JPREF = (f.JPREF + 2) / 2;
  g->IMON = g->JMON = 2;
  g->FRESH = true;
  STARTSTATE(*g, hooks);
  g->FRESH = false;
  const bool secondOrder = !coarsest && belowCellReynolds(f, speed);
  g->SCHEME = secondOrder ? f.SCHEME : Convection::Hybrid;
  int lane = kCycleLanes;
  for (NodeArray2<R>* s : {&g->FAS.U, &g->FAS.V, &g->FAS.M, &g->FAS.T}) *s = NodeArray2<R>(nx, ny, lane++);
  if (!g->INCALT) g->FAS.T = {};  // the temperature's arrays only with its equation
  return g;
}

}  // namespace

int multigridGrids(int NPTX, int NPTY) {
  int grids = 1;
  for (int nx = NPTX - 2, ny = NPTY - 2; nx % 2 == 0 && ny % 2 == 0 && nx / 2 >= kFewestCoarseCells &&
                                         ny / 2 >= kFewestCoarseCells;
       nx /= 2, ny /= 2)
    ++grids;
  return grids;
}

template <class R>
int multigridGrids(const BasicFlowCase<R>& c, R BUOYANCY) {
  const int most = multigridGrids(c.NPTX, c.NPTY);
  if (BUOYANCY == R(0.0F) || !c.INCALT) return most;
  R low = c.TEMP(1, 1), high = low;
  for (int J = 1; J <= c.NPTY; ++J)
    for (int I = 1; I <= c.NPTX; ++I) low = std::min(low, c.TEMP(I, J)), high = std::max(high, c.TEMP(I, J));
  const R nu = c.VISREF / c.DENREF, kappa = c.VISREF / c.PRANDL / c.DENREF;
  int grids = 1;
  for (int merged = 2; grids < most; merged *= 2, ++grids) {
    const R h = std::max(widestCell(c.XSTAGU, c.NPTX, merged), widestCell(c.YSTAGV, c.NPTY, merged));
    if (std::fabs(BUOYANCY) / c.DENREF * (high - low) * h * h * h / (nu * kappa) > R(kLargestCellRayleigh)) break;
  }
  return grids;
}

template <class R>
void checkMultigrid(const BasicFlowCase<R>& c) {
  if (!c.STEADY) throw MultigridRefused("multigrid solves steady problems only (STEADY T)");
  if (!c.INCALU || !c.INCALV || !c.INCALP) throw MultigridRefused("multigrid needs the U, V and pressure equations");
  if (multigridGrids(c.NPTX, c.NPTY) < 2)
    throw MultigridRefused("multigrid: NPTX-2 and NPTY-2 must be even, 8 or more");
}

template <class R>
Multigrid<R>::Multigrid(const BasicFlowCase<R>& fine, const BasicCaseHooks<R>& hooks, bool fromStart,
                        Workers* workers)
    : hooks_(hooks),
      workers_(workers ? *workers : alone_),
      rooms_(static_cast<std::size_t>(workers_.threads()), BoxLines<R>(std::max(fine.NPTX, fine.NPTY))),
      started_(!fromStart) {
  const int grids = multigridGrids(fine, hooks.BUOYANCY(fine));
  // The speed of the cell Reynolds numbers: the lid's, or the field's where faster.
  R speed = 0.0F;
  for (int J = 1; J <= fine.NPTY; ++J)
    for (int I = 1; I <= fine.NPTX; ++I)
      speed = std::max({speed, std::fabs(fine.UVEL(I, J)), std::fabs(fine.VVEL(I, J))});
  grids_.resize(static_cast<std::size_t>(grids));
  const BasicFlowCase<R>* finer = &fine;
  for (std::size_t k = 0; k < grids_.size(); ++k) {
    Grid& g = grids_[k];
    if (k > 0) {
      g.own = coarseCase(*finer, hooks, speed, k + 1 == grids_.size());
      g.settled = belowCellReynolds(*finer, speed);
      g.c = g.own.get();
      finer = g.c;
    }
    const int nx = finer->NPTX, ny = finer->NPTY;
    int lane = kCycleLanes + 4;  // after the coarse grids' sources
    // The room for a coarse grid's fields as restricted, in their shape.
    if (k > 0)
      for (NodeArray2<R>* a : {&g.U0, &g.V0, &g.P0, &g.T0})
        *a = NodeArray2<R>(g.c->UVEL.rows(), g.c->UVEL.cols(), lane++);
    if (!fine.INCALT) g.T0 = {};
    g.box = std::make_unique<BoxSystem<R>>(nx, ny, kCycleLanes + 12);
    g.rU = &g.box->uN;
    g.rV = &g.box->uS;
    g.rM = &g.box->uE;
    g.rT = &g.box->uW;
    g.workers = (nx - 2) * (ny - 2) >= kThreadedCells ? &workers_ : &alone_;
    g.share = double(nx - 2) * (ny - 2) / (double(fine.NPTX - 2) * (fine.NPTY - 2));
  }
  const double cells = double(fine.NPTX - 2) * (fine.NPTY - 2), coarsest = double(finer->NPTX - 2) * (finer->NPTY - 2);
  most_ = std::min(kCoarsestMost, std::max(kCycle.coarsest, int(kCoarsestWork * cells / coarsest)));
}

template <class R>
void Multigrid<R>::residuals(Grid& g) {
  BasicFlowCase<R>& c = *g.c;
  Workers& w = *g.workers;
  assembleUEquation(c, hooks_, &w);
  equationResiduals(c, c.UVEL, 3, 2, *g.rU, w);
  assembleVEquation(c, hooks_, &w);
  equationResiduals(c, c.VVEL, 2, 3, *g.rV, w);
  assemblePEquation(c, hooks_, &w);
  forRowBlocks(w, 2, c.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J)
      for (int I = 2; I <= c.NPTXM1; ++I) (*g.rM)(I, J) = c.SRCCON(I, J);
  });
  if (c.INCALT) {
    assembleTEquation(c, hooks_, &w);
    equationResiduals(c, c.TEMP, 2, 2, *g.rT, w);
  }
}

template <class R>
void Multigrid<R>::smooth(Grid& g) {
  boxSmoothing(*g.c, hooks_, *g.box, *g.workers, rooms_);
  work_ += g.share;
}

template <class R>
void Multigrid<R>::visit(std::size_t k) {
  Grid& g = grids_[k];
  BasicFlowCase<R>& c = *g.c;
  if (k + 1 == grids_.size()) {
    // On to a tenth of the first residual, or of SORMAX (normalised as the fine grid's
    // residuals): in single precision the residual sums stop at their round-off.
    R first = 0.0F;
    for (int n = 1;; ++n) {
      smooth(g);
      const R r = std::max({c.RESU, c.RESV, c.RESM, c.REST});
      const R normalised = std::max({c.RESU / c.RNORMU, c.RESV / c.RNORMV, c.RESM / c.RNORMM, c.REST / c.RNORMT});
      if (n == 1) first = r;
      if (n >= kCycle.coarsest && (n >= most_ || r <= R(0.1F) * first || normalised <= R(0.1F) * c.SORMAX)) return;
    }
  }
  for (int n = 0; n < kCycle.before; ++n) smooth(g);

  Grid& h = grids_[k + 1];
  BasicFlowCase<R>& d = *h.c;
  residuals(g);
  restrictFields(c, d, *h.workers);
  // Copies into arrays of their shape, made with the grid: no allocation.
  h.U0 = d.UVEL;
  h.V0 = d.VVEL;
  h.P0 = d.PRESS;
  if (d.INCALT) h.T0 = d.TEMP;
  // The coarse equations' own residuals at the restricted fields, without their source;
  // the source is what makes them the restricted fine residuals.
  d.FAS.ON = false;
  residuals(h);
  restrictResiduals(FieldSet<R>{*g.rU, *g.rV, *g.rM, *g.rT}, d, FieldSet<R>{d.FAS.U, d.FAS.V, d.FAS.M, d.FAS.T},
                    *h.workers);
  forRowBlocks(*h.workers, 2, d.NPTYM1, [&](int J0, int J1) {
    for (auto [s, r] : {std::pair{&d.FAS.U, h.rU}, {&d.FAS.V, h.rV}, {&d.FAS.M, h.rM}, {&d.FAS.T, h.rT}}) {
      if (s == &d.FAS.T && !d.INCALT) continue;
      for (int J = J0; J <= J1; ++J)
        for (int I = 2; I <= d.NPTXM1; ++I) (*s)(I, J) -= (*r)(I, J);
    }
  });
  d.FAS.ON = true;

  for (int n = 0; n < kCycle.visits; ++n) visit(k + 1);

  prolongCorrections(d, FieldSet<R>{h.U0, h.V0, h.P0, h.T0}, c, *g.workers);
  for (int n = 0; n < kCycle.after; ++n) smooth(g);
}

template <class R>
void Multigrid<R>::fullMultigridStart() {
  // From the grid above the coarsest, when it and every finer one keep the fine scheme.
  const std::size_t from = grids_.size() - 2;
  for (std::size_t k = 1; k <= from; ++k)
    if (!grids_[k].settled) return;
  // Each grid's start down to it: its finer grid's, restricted.
  for (std::size_t k = 1; k <= from; ++k) {
    Grid& h = grids_[k];
    restrictFields(*grids_[k - 1].c, *h.c, *h.workers);
    h.U0 = h.c->UVEL;
    h.V0 = h.c->VVEL;
    h.P0 = h.c->PRESS;
    if (h.c->INCALT) h.T0 = h.c->TEMP;
  }
  // From it up, each grid's own equations (no source) cycled from what the grid below
  // left, then carried up.
  for (std::size_t k = from; k >= 1; --k) {
    Grid& h = grids_[k];
    h.c->FAS.ON = false;
    for (int n = 0; n < kStartTurns; ++n) visit(k);
    prolongFields(*h.c, FieldSet<R>{h.U0, h.V0, h.P0, h.T0}, *grids_[k - 1].c, *grids_[k - 1].workers);
  }
}

template <class R>
void Multigrid<R>::cycle(BasicFlowCase<R>& fine) {
  grids_[0].c = &fine;
  if (grids_.size() == 1) {
    outerIteration(fine, hooks_);
    work_ += 1.0;
    return;
  }
  if (!started_) fullMultigridStart();
  started_ = true;
  visit(0);
}

template class Multigrid<float>;
template class Multigrid<double>;
template int multigridGrids(const FlowCase&, float);
template int multigridGrids(const FlowCaseD&, double);
template void checkMultigrid(const FlowCase&);
template void checkMultigrid(const FlowCaseD&);

}  // namespace kav
