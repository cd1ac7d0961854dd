#pragma once
// Steps shared by the equation routines.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "common/fixedarray.hpp"
#include "core/flowstate.hpp"
#include "core/workers.hpp"

namespace kav {

// Hybrid central/upwind coefficient: central while the cell Peclet number |F|/D is at
// most 2, pure upwind beyond.
template <class R>
inline R hybrid(R F, R D) {
  return std::max(std::fabs(F) * 0.5F, D);
}

// Calls f with the time switch as a compile-time constant (std::true_type when
// steady), so that an equation's cell loop is compiled without the switch in it.
template <class Case, class F>
void withTimeSwitch(const Case& c, F f) {
  if (c.STEADY) {
    f(std::true_type{});
  } else {
    f(std::false_type{});
  }
}

// The scalar cell around node (I, J): face areas (radii included), volume and the
// face densities, each the mean of the two nodes. The pressure correction and the
// energy equation assemble over the same cells.
template <class R>
struct ScalarCell {
  R AN, AS, AEW, VOL;
  R DENN, DENSS, DENE, DENW;
};
template <class R>
inline ScalarCell<R> scalarCell(const BasicFlowCase<R>& c, int I, int J) {
  ScalarCell<R> cell;
  cell.AN = c.RADV(J + 1) * c.CVDX(I);
  cell.AS = c.RADV(J) * c.CVDX(I);
  cell.AEW = c.RADN(J) * c.CVDY(J);
  cell.VOL = c.RADN(J) * c.CVDY(J) * c.CVDX(I);
  cell.DENN = 0.5F * (c.DENS(I, J) + c.DENS(I, J + 1));
  cell.DENSS = 0.5F * (c.DENS(I, J) + c.DENS(I, J - 1));
  cell.DENE = 0.5F * (c.DENS(I, J) + c.DENS(I + 1, J));
  cell.DENW = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J));
  return cell;
}

// The four neighbour coefficients of cell (I, J) from the face flow rates and
// conductances, by the hybrid scheme. Inline, so that the assembly loops vectorise.
template <class R>
inline void hybridCoefficients(BasicFlowCase<R>& c, int I, int J, R CN, R CS, R CE, R CW, R DN, R DS, R DE, R DW) {
  c.COEFN(I, J) = hybrid(CN, DN) - CN * 0.5F;
  c.COEFS(I, J) = hybrid(CS, DS) + CS * 0.5F;
  c.COEFE(I, J) = hybrid(CE, DE) - CE * 0.5F;
  c.COEFW(I, J) = hybrid(CW, DW) + CW * 0.5F;
}

// Calls f with the convection scheme as a compile-time constant, so that the hybrid
// cell loops are compiled exactly as without the choice.
template <class Case, class F>
void withScheme(const Case& c, F f) {
  switch (c.SCHEME) {
    case Convection::Hybrid: f(std::integral_constant<Convection, Convection::Hybrid>{}); break;
    case Convection::Central: f(std::integral_constant<Convection, Convection::Central>{}); break;
    case Convection::Quick: f(std::integral_constant<Convection, Convection::Quick>{}); break;
  }
}

// Deferred correction of one face of cell P: the high-order outflow minus the hybrid one,
// from the current (previous-iterate) values. F is the mass flow out of P through the
// face, D its conductance, NB the neighbour across it; FARP is the node beyond P away
// from the face and FARNB the node beyond NB, each used only when it is an unknown of
// the equation (okP, okNB). Central: the mean of P and NB; QUICK (Leonard 1979): the
// quadratic upstream face value, central where its second upstream node is not an unknown.
template <Convection S, class R>
inline R faceCorrection(R F, R D, R P, R NB, R FARP, bool okP, R FARNB, bool okNB) {
  const R lowOrder = D - hybrid(F, D);  // the hybrid flux is F*P + (hybrid - F/2)*(P - NB)
  if constexpr (S == Convection::Central) {
    return lowOrder * (P - NB);
  } else {
    R face = 0.5F * (P + NB);
    if (F > 0.0F && okP) face = 0.75F * P + 0.375F * NB - 0.125F * FARP;
    if (F < 0.0F && okNB) face = 0.75F * NB + 0.375F * P - 0.125F * FARNB;
    return F * (face - P) + (lowOrder + 0.5F * F) * (P - NB);
  }
}

// The deferred correction of cell (I, J) of PHI, whose unknowns are ILO..IHI x JLO..JHI:
// the sum of its four faces' outflow corrections, to be taken from the source. CE and
// CN flow out of the cell when positive, CW and CS into it (as in hybridCoefficients).
// Inside: every node two away is an unknown (as forRow tells), so no check is needed.
template <Convection S, bool Inside = false, class R>
inline R deferredCorrection(const NodeArray2<R>& PHI, int I, int J, int ILO, int IHI, int JLO, int JHI, R CN, R CS,
                            R CE, R CW, R DN, R DS, R DE, R DW) {
  const R P = PHI(I, J);
  auto at = [&](int i, int j) {
    if constexpr (Inside) return PHI(i, j);
    return PHI(std::clamp(i, ILO, IHI), std::clamp(j, JLO, JHI));
  };
  auto ok = [](bool b) { return Inside || b; };
  return faceCorrection<S>(CE, DE, P, PHI(I + 1, J), at(I - 1, J), ok(I - 1 >= ILO), at(I + 2, J), ok(I + 2 <= IHI)) +
         faceCorrection<S>(-CW, DW, P, PHI(I - 1, J), at(I + 1, J), ok(I + 1 <= IHI), at(I - 2, J), ok(I - 2 >= ILO)) +
         faceCorrection<S>(CN, DN, P, PHI(I, J + 1), at(I, J - 1), ok(J - 1 >= JLO), at(I, J + 2), ok(J + 2 <= JHI)) +
         faceCorrection<S>(-CS, DS, P, PHI(I, J - 1), at(I, J + 1), ok(J + 1 <= JHI), at(I, J - 2), ok(J - 2 >= JLO));
}

// Calls cell(I, inside) for I = ILO..IHI of row J of an equation whose unknowns are
// ILO..IHI x JLO..JHI, inside a std::true_type where every node two away is an unknown:
// the row's middle then runs without the wall checks of the second-order schemes, and
// vectorises. With the hybrid scheme the whole row is one loop.
template <Convection S, class Cell>
[[gnu::always_inline]] inline void forRow(int J, int ILO, int IHI, int JLO, int JHI, Cell cell) {
  if constexpr (S == Convection::Hybrid) {
#pragma GCC ivdep
    for (int I = ILO; I <= IHI; ++I) cell(I, std::true_type{});
    return;
  }
  const bool rowInside = J - 2 >= JLO && J + 2 <= JHI;
  const int lo = rowInside ? ILO + 2 : IHI + 1;
  const int hi = rowInside ? IHI - 2 : IHI;
  for (int I = ILO; I < lo && I <= IHI; ++I) cell(I, std::false_type{});
#pragma GCC ivdep
  for (int I = lo; I <= hi; ++I) cell(I, std::true_type{});
  for (int I = std::max(hi + 1, lo); I <= IHI; ++I) cell(I, std::false_type{});
}

// The second-order schemes' wall treatment: the velocity gradient at a wall from the
// parabola through the wall value and the first two nodes (at distances D1 and D2 from
// the wall, with differences A and B from the wall value), less the one-sided A / D1 of
// the hybrid operator's wall shear. Times the viscosity and face area it is the deferred
// correction of the shear on the wall's cell.
template <class R>
inline R wallGradientCorrection(R A, R B, R D1, R D2) {
  return (A * D2 * D2 - B * D1 * D1) / (D1 * D2 * (D2 - D1)) - A / D1;
}

// The central coefficient of cell (I, J) of the assembled equation, before relaxation.
template <class R>
inline R centralCoefficient(const BasicFlowCase<R>& c, int I, int J) {
  return c.COEFN(I, J) + c.COEFS(I, J) + c.COEFE(I, J) + c.COEFW(I, J) - c.SRCLIN(I, J);
}

// The residual of cell (I, J) of the assembled equation at the field PHI, whose central
// coefficient is AP.
template <class R>
inline R cellResidual(const BasicFlowCase<R>& c, const NodeArray2<R>& PHI, int I, int J, R AP) {
  return c.COEFN(I, J) * PHI(I, J + 1) + c.COEFS(I, J) * PHI(I, J - 1) + c.COEFE(I, J) * PHI(I + 1, J) +
         c.COEFW(I, J) * PHI(I - 1, J) - AP * PHI(I, J) + c.SRCCON(I, J);
}

// f(J0, J1) over rows first..last: on the workers W by blocks of rows, or in one call.
template <class F>
void onRows(Workers* w, int first, int last, F&& f) {
  if (w) {
    forRowBlocks(*w, first, last, f);
  } else {
    f(first, last);
  }
}

// Adds a fixed source to the assembled one over I = ISTART..NPTXM1, J = JSTART..NPTYM1.
template <class R>
inline void addSource(BasicFlowCase<R>& c, const NodeArray2<R>& S, int ISTART, int JSTART, Workers* w) {
  onRows(w, JSTART, c.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J)
      for (int I = ISTART; I <= c.NPTXM1; ++I) c.SRCCON(I, J) += S(I, J);
  });
}

// The pass after the boundary modification over I = ISTART..NPTXM1, J = JSTART..NPTYM1:
// central coefficient, the residual sum of the current field (pinned cells divided by
// BIG times the cell volume RADCELL(J)*CVX(I)*CVY(J)) and under-relaxation. With DCOEF
// given, the velocity-correction coefficient takes its SIMPLEC-type form too.
template <class R>
R relaxAndSum(BasicFlowCase<R>& c, NodeArray2<R>& PHI, NodeArray2<R>* DCOEF, R URF, int ISTART, int JSTART,
              const NodeArray1<R>& RADCELL, const NodeArray1<R>& CVX, const NodeArray1<R>& CVY);

// The sum over the cells of relaxAndSum of the magnitudes of the terms each cell's
// residual adds up at PHI, |a_nb phi_nb|, |a_P phi_P| and |b| (pinned cells scaled as
// their residual is), from the assembled equation before its relaxation: the measure of
// the rounding in the residual sum. In a fixed order, as the residual sum.
template <class R>
R termMagnitudes(const BasicFlowCase<R>& c, const NodeArray2<R>& PHI, int ISTART, int JSTART,
                 const NodeArray1<R>& RADCELL, const NodeArray1<R>& CVX, const NodeArray1<R>& CVY);

// ISOL 1: line-by-line, 2: strongly implicit, anything else: no solve.
template <class R>
void solveWith(BasicFlowCase<R>& c, int ISOL, int ISTART, int JSTART, NodeArray2<R>& PHI, int LITER, R TOL);

}  // namespace kav
