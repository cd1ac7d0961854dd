#pragma once
// Every array of a case in one list, with the extent each holds: sizing a case to its
// grid and converting it to the other precision walk the same list, so an array added
// to a group is added here, once.
#include <type_traits>

#include "core/flowstate.hpp"

namespace kav {

// What an array holds a value for: each node along x (NPTX of them), along y (NPTY),
// along the longer of the two (a line solver's work line), or each node of the grid.
// Of the grid's arrays, the solve's work (the assembled equations, the residuals of their
// cells, the pressure correction), the work of each linear solver and the fields of the
// time step before are held only by a case that solves with them, and the stream function
// (the views' and pictures', computed from the float case) only by a float case
// (holdsWork): the state of the flow is what the files, the views and a solve to come read.
enum class Extent { X, Y, Longer, Grid, Stream, Old, Correction, Work, Residuals, LineWork, SipWork };

// Whether case c holds the grid arrays of extent e, its U, V and pressure solved by the
// multigrid cycle's smoother (COUPLED) or by their linear solvers. A float case whose
// solves run in double holds no work and, while steady, no time step before (its
// widened copy does); a solve holds each linear solver's work while one of its
// equations goes through it.
template <class R>
bool holdsWork(const BasicFlowCase<R>& c, Extent e, bool coupled) {
  if (e == Extent::X || e == Extent::Y || e == Extent::Longer || e == Extent::Grid) return true;
  if (e == Extent::Stream) return std::is_same_v<R, float>;
  // The fields of the time step before: read by the solve, and by the summary of a
  // march in time (its mass balance).
  if (e == Extent::Old && !c.STEADY) return true;
  if (std::is_same_v<R, float> && c.PRECISION == Precision::Double) return false;
  if (e == Extent::Work || e == Extent::Old) return true;
  if (e == Extent::Correction) return !coupled && c.INCALP;
  // The cells' residuals of an equation relaxed and solved alone (all but the smoother's).
  if (e == Extent::Residuals) return !coupled || c.INCALT;
  const int solver = e == Extent::LineWork ? 1 : 2;
  return (!coupled && ((c.INCALU && c.ISOLU == solver) || (c.INCALV && c.ISOLV == solver) ||
                       (c.INCALP && c.ISOLP == solver))) ||
         (c.INCALT && c.ISOLT == solver);
}
// As the case's own switches say: coupled when it is solved by multigrid cycles.
template <class R>
bool holdsWork(const BasicFlowCase<R>& c, Extent e) {
  return holdsWork(c, e, c.MULTIGRID);
}

// The work arrays of c at its grid where it holds them (holdsWork, COUPLED as there),
// empty where not: before a solve, whose switches and solvers may have changed since
// the grid was made. A solve reads of them only what it wrote, or what no step ever
// writes (zero, as made).
template <class R>
void holdWork(BasicFlowCase<R>& c, bool coupled);

// The lane of each grid array of a case (NodeArray2) is its place among them in the
// list below; the arrays a multigrid cycle makes beside a case take the lanes from
// kCycleLanes on.
constexpr int kCycleLanes = 40;

// f(extent, that array of each case c), array by array. FAS is not in the list: only a
// multigrid cycle's coarse grids have a source, made with them at their size.
template <class F, class... Case>
void forEachArray(F&& f, Case&... c) {
  f(Extent::X, c.XNODE...);
  f(Extent::Y, c.YNODE...);
  f(Extent::X, c.XSTAGU...);
  f(Extent::Y, c.YSTAGV...);
  f(Extent::Y, c.RADN...);
  f(Extent::Y, c.RADV...);
  f(Extent::Y, c.RADVM...);
  f(Extent::X, c.DXE...);
  f(Extent::X, c.DXW...);
  f(Extent::X, c.DXEU...);
  f(Extent::X, c.DXWU...);
  f(Extent::X, c.CVDX...);
  f(Extent::X, c.CVDXU...);
  f(Extent::Y, c.DYN...);
  f(Extent::Y, c.DYS...);
  f(Extent::Y, c.DYNV...);
  f(Extent::Y, c.DYSV...);
  f(Extent::Y, c.CVDY...);
  f(Extent::Y, c.CVDYV...);
  f(Extent::Longer, c.LINEWORK.Q...);
  f(Extent::Grid, c.UVEL...);
  f(Extent::Grid, c.VVEL...);
  f(Extent::Grid, c.PRESS...);
  f(Extent::Correction, c.PCORR...);
  f(Extent::Grid, c.TEMP...);
  f(Extent::Old, c.UVELO...);
  f(Extent::Old, c.VVELO...);
  f(Extent::Old, c.TEMPO...);
  f(Extent::Stream, c.STRFN...);
  f(Extent::Work, c.COEFP...);
  f(Extent::Work, c.COEFN...);
  f(Extent::Work, c.COEFS...);
  f(Extent::Work, c.COEFE...);
  f(Extent::Work, c.COEFW...);
  f(Extent::Work, c.SRCCON...);
  f(Extent::Work, c.SRCLIN...);
  f(Extent::Work, c.DCOEFU...);
  f(Extent::Work, c.DCOEFV...);
  f(Extent::Grid, c.DENS...);
  f(Extent::Old, c.DENSO...);
  f(Extent::Grid, c.VISC...);
  f(Extent::Grid, c.DIFT...);
  f(Extent::SipWork, c.SIPWORK.UE...);
  f(Extent::SipWork, c.SIPWORK.UV...);
  f(Extent::SipWork, c.SIPWORK.W...);
  f(Extent::SipWork, c.SIPWORK.DEL...);
  f(Extent::SipWork, c.SIPWORK.R...);
  f(Extent::SipWork, c.SIPWORK.AD...);
  f(Extent::LineWork, c.LINEWORK.PI...);
  f(Extent::LineWork, c.LINEWORK.TI...);
  f(Extent::LineWork, c.LINEWORK.PJ...);
  f(Extent::LineWork, c.LINEWORK.TJ...);
  f(Extent::Residuals, c.LINEWORK.ABSRES...);
}

}  // namespace kav
