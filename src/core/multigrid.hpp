#pragma once
// Multigrid for the whole outer iteration: a full-approximation-scheme W cycle whose
// smoother is a coupled line relaxation of the momentum and mass balances (boxsmoother).
// Each coarser grid merges its finer grid's cells two by two each way and runs the same
// equations, with a fixed source (FAS) that makes its solution the finer grid's flow plus
// its smooth correction; the correction goes back to the finer grid, whose own smoothing
// steps then smooth it. At convergence the sources vanish with the fine residuals, so the
// solution is the fine grid's own.
#include <cstddef>
#include <memory>
#include <vector>

#include "common/fixedarray.hpp"
#include "core/boxsmoother.hpp"
#include "core/casehooks.hpp"
#include "core/flowstate.hpp"
#include "core/workers.hpp"

namespace kav {

// The cycle's shape: smoothing steps on each grid before and after its coarser grid's
// turns, the turns of the coarser grid in each of its finer grid's (1: a V cycle, 2: a W
// cycle), and the fewest steps on the coarsest grid (which goes on to a tenth of its
// first residual, 200 steps at most). Re 1000, 130 x 130 nodes, double precision, the
// factor per cycle: V(1,1) 0.76, W(1,1) 0.18.
struct CycleShape {
  int before, after, visits, coarsest;
};
inline constexpr CycleShape kCycle{1, 1, 2, 10};

// The number of grids of a case of NPTX x NPTY nodes: its own, then each made by merging
// the cells of the one before two by two each way, while both cell counts are even and
// at least 4 cells remain each way.
int multigridGrids(int NPTX, int NPTY);
// The grids the cycle of case c uses: as many, except that with buoyancy (BUOYANCY, the
// case's lift per unit temperature and volume) no coarse grid whose cells' Rayleigh
// number, lift / density x the temperature range x the widest cell cubed / (kinematic
// viscosity x thermal diffusivity), is above 25, nor any coarser one, is used. With the
// case's own grid alone, each cycle is an outer iteration of the single-grid solve.
template <class R>
int multigridGrids(const BasicFlowCase<R>& c, R BUOYANCY);

// Throws MultigridRefused when the case's solve cannot be a multigrid cycle.
template <class R>
void checkMultigrid(const BasicFlowCase<R>& c);

template <class R>
class Multigrid {
 public:
  // The coarse grids of the fine case, its geometry and boundary values laid down; the
  // cycle's work goes on WORKERS (none: the caller's thread alone). FROMSTART: the fine
  // case is at its initial state, and the first cycle begins with a full-multigrid
  // start: from the grid above the coarsest up, each coarse grid's own equations cycled
  // from the solution of the grid below carried up to it; the fine grid starts from the
  // solution of the grid below its own (whose error is the discretisation's) rather than
  // from its initial fields. Only when every coarse grid but the coarsest has a cell
  // Reynolds number low enough for the fine grid's scheme: a coarser grid's own solution
  // is no start for the finer ones (Re 10000 on 514 x 514 nodes: 274 cycles from the
  // start of all grids, 216 from that of the grids of at most 150, 33 from rest).
  Multigrid(const BasicFlowCase<R>& fine, const BasicCaseHooks<R>& hooks, bool fromStart,
            Workers* workers = nullptr);
  // One cycle in place of one outer iteration of the fine case, which is left with the
  // residual sums of its last smoothing step.
  void cycle(BasicFlowCase<R>& fine);
  // Whether the cycle's smoother solves U, V and the pressure (false: a cycle of the
  // fine grid alone, an outer iteration).
  bool coupled() const { return grids_.size() > 1; }
  // The smoothing work of the cycles so far, in fine-grid smoothing steps: a step on a
  // coarser grid counts its share of the fine grid's cells.
  double work() const { return work_; }

 private:
  struct Grid {
    BasicFlowCase<R>* c = nullptr;
    std::unique_ptr<BasicFlowCase<R>> own;  // the coarse grids' cases; the finest is the caller's
    std::unique_ptr<BoxSystem<R>> box;      // the smoother's arrays
    Workers* workers = nullptr;             // the run's, or the caller's thread alone on small grids
    // The residuals of the grid's current fields: in four of the smoother's arrays, free
    // from the step before until the coarser grid's source is made from them.
    NodeArray2<R>*rU = nullptr, *rV = nullptr, *rM = nullptr, *rT = nullptr;
    NodeArray2<R> U0, V0, P0, T0;           // a coarse grid's fields as restricted to it
    double share = 1.0;                     // its cells over the fine grid's
    bool settled = false;                   // a coarse grid whose cell Reynolds number takes the fine scheme
  };
  void visit(std::size_t k);
  void fullMultigridStart();
  void residuals(Grid& g);
  void smooth(Grid& g);

  const BasicCaseHooks<R>& hooks_;
  Workers alone_{1};  // the caller's thread alone
  Workers& workers_;  // the run's, or alone_
  std::vector<BoxLines<R>> rooms_;  // one per thread
  std::vector<Grid> grids_;
  int most_ = 0;
  double work_ = 0.0;
  bool started_;  // the full-multigrid start is done, or not wanted
};

}  // namespace kav
