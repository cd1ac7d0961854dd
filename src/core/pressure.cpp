// Pressure correction: continuity enforced through the velocity-correction coefficients.
#include <cmath>

#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/assembly.hpp"

namespace kav {

namespace {

// J outer and I inner (the arrays are I-fastest) with the time switch fixed at compile
// time, so that the cell loop vectorises; each cell's arithmetic is as written.
template <bool Steady, class R>
KAV_VECTOR_CLONES void assembleP(BasicFlowCase<R>& c, int J0, int J1) {
  for (int J = J0; J <= J1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(c, I, J);

      c.COEFN(I, J) = DENN * AN * c.DCOEFV(I, J + 1);
      c.COEFS(I, J) = DENSS * AS * c.DCOEFV(I, J);
      c.COEFE(I, J) = DENE * AEW * c.DCOEFU(I + 1, J);
      c.COEFW(I, J) = DENW * AEW * c.DCOEFU(I, J);

      R CN = DENN * c.VVEL(I, J + 1) * AN;
      R CS = DENSS * c.VVEL(I, J) * AS;
      R CE = DENE * c.UVEL(I + 1, J) * AEW;
      R CW = DENW * c.UVEL(I, J) * AEW;

      R SMPNEW = 0.0F;
      R SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = c.DENS(I, J) * VOL / c.DTSTEP;
        SMPOLD = c.DENSO(I, J) * VOL / c.DTSTEP;
      }
      R MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      c.SRCLIN(I, J) = 0.0F;
      c.SRCCON(I, J) = -MOUT;
    }
  }
}

// The magnitudes of the face flow rates (and the storage terms) whose sums are the cells'
// mass imbalances, summed in the mass residual's order: see TermSums.
template <class R>
R massTermMagnitudes(const BasicFlowCase<R>& c) {
  R sum = 0.0F;
  for (int I = 2; I <= c.NPTXM1; ++I) {
    for (int J = 2; J <= c.NPTYM1; ++J) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(c, I, J);
      sum += std::fabs(DENN * c.VVEL(I, J + 1) * AN) + std::fabs(DENSS * c.VVEL(I, J) * AS) +
             std::fabs(DENE * c.UVEL(I + 1, J) * AEW) + std::fabs(DENW * c.UVEL(I, J) * AEW);
      if (!c.STEADY) sum += (c.DENS(I, J) + c.DENSO(I, J)) * VOL / c.DTSTEP;
    }
  }
  return sum;
}

}  // namespace

template <class R>
void assemblePEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w) {
  withTimeSwitch(c, [&c, w](auto steady) {
    onRows(w, 2, c.NPTYM1, [&c, steady](int J0, int J1) { assembleP<steady()>(c, J0, J1); });
  });
  // The mass residual from -MOUT: in its own order of summation (I outer), or on the
  // workers by blocks of rows.
  if (w) {
    c.RESM = sumRowBlocks<R>(*w, 2, c.NPTYM1, [&c](int J0, int J1) {
      R sum = 0.0F;
      for (int J = J0; J <= J1; ++J)
        for (int I = 2; I <= c.NPTXM1; ++I) sum += std::fabs(c.SRCCON(I, J));
      return sum;
    });
  } else {
    c.RESM = 0.0F;
    for (int I = 2; I <= c.NPTXM1; ++I)
      for (int J = 2; J <= c.NPTYM1; ++J) c.RESM += std::fabs(c.SRCCON(I, J));
  }
  if (c.RECENT.terms.armed) c.RECENT.terms.M = float(massTermMagnitudes(c));
  hooks.MODP(c);
  if (c.FAS.ON) addSource(c, c.FAS.M, 2, 2, w);
}

template <class R>
void CALCP(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  assemblePEquation(c, hooks);

  for (int J = 2; J <= c.NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I)
      c.COEFP(I, J) = centralCoefficient(c, I, J);

  solveWith(c, c.ISOLP, 2, 2, c.PCORR, c.LITERP, c.TOLP);

  // The first U and V nodes are on the walls and are not corrected. (The ivdep marks
  // here and in the cell loops: separate arrays, no cell reading another's result.)
  for (int J = 2; J <= c.NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 3; I <= c.NPTXM1; ++I) c.UVEL(I, J) += c.DCOEFU(I, J) * (c.PCORR(I - 1, J) - c.PCORR(I, J));
  for (int J = 3; J <= c.NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I) c.VVEL(I, J) += c.DCOEFV(I, J) * (c.PCORR(I, J - 1) - c.PCORR(I, J));

  R PREF = c.PCORR(c.IPREF, c.JPREF);
  for (int J = 2; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I) {
      c.PRESS(I, J) += c.URFP * (c.PCORR(I, J) - PREF);
      c.PCORR(I, J) = 0.0F;
    }
  }
}

template void assemblePEquation(FlowCase&, const CaseHooks&, Workers*);
template void assemblePEquation(FlowCaseD&, const CaseHooksD&, Workers*);
template void CALCP(FlowCase&, const CaseHooks&);
template void CALCP(FlowCaseD&, const CaseHooksD&);

}  // namespace kav
