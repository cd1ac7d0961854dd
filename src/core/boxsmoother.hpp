#pragma once
// Coupled smoothing of the momentum and continuity equations by lines of cells: along
// each row (then each column) of pressure cells, the velocities along the line and the
// cells' pressures are solved together from the faces' momentum equations and the
// cells' mass balances, the velocities across the line responding to their cell's
// pressure alone (a box-line relaxation).
#include <vector>

#include "common/fixedarray.hpp"
#include "core/casehooks.hpp"
#include "core/flowstate.hpp"
#include "core/workers.hpp"

namespace kav {

// The smoother's arrays for one grid, made with it.
template <class R>
struct BoxSystem {
  // The U equation as assembled at the start of a smoothing step: neighbour
  // coefficients, central coefficient and the source less its pressure term, and each
  // face's relaxed diagonal. The V equation's are in the case's own arrays, assembled
  // after U's and read before anything is assembled again: COEFN ... COEFW, and in
  // place of its central coefficient, source and diagonal COEFP, SRCCON and SRCLIN.
  NodeArray2<R> uN, uS, uE, uW, uP, uB, uD;
  // The inverse of each face's diagonal less the coupling along the lines the face lies
  // across (0 on the walls).
  NodeArray2<R> uX, vX;
  NodeArray2<R> mU, mV;  // the faces' mass-flow coefficients (density times area)
  // Grid arrays of nx x ny nodes, in the lanes from LANE on.
  BoxSystem(int nx, int ny, int lane);
};

// One worker's room for a line of up to CELLS cells: the residuals of the faces across
// it, its solution and the back substitution's factors, per cell; and the copy of the
// chunk of columns it solves.
template <class R>
struct BoxLines {
  std::vector<R> rLo, rHi, x0, x1, q0, q1, columns;
  explicit BoxLines(int cells);
};

// One smoothing step: the momentum equations assembled at the current fields (their
// residual sums left in RESU, RESV and the mass imbalance's in RESM), the line sweeps
// along the rows and then the columns, then the energy equation and the properties as
// in an outer iteration. The lines go on the workers W, each worker's in its room of
// ROOMS (one per thread).
template <class R>
void boxSmoothing(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, BoxSystem<R>& s, Workers& w,
                  std::vector<BoxLines<R>>& rooms);

}  // namespace kav
