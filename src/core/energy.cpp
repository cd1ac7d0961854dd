// The energy equation: convection by the current velocities, diffusion with DIFT.
#include <algorithm>

#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/assembly.hpp"
#include "core/wallterms.hpp"

namespace kav {

namespace {

// J outer and I inner (the arrays are I-fastest) with the time switch fixed at compile
// time, so that the cell loop vectorises; each cell's arithmetic is as written.
template <bool Steady, Convection Scheme, class R>
KAV_VECTOR_CLONES void assembleT(BasicFlowCase<R>& c, int J0, int J1) {
  for (int J = J0; J <= J1; ++J) {
    forRow<Scheme>(J, 2, c.NPTXM1, 2, c.NPTYM1, [&c, J](int I, auto inside) __attribute__((always_inline)) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(c, I, J);
      R CN = DENN * c.VVEL(I, J + 1) * AN;
      R CS = DENSS * c.VVEL(I, J) * AS;
      R CE = DENE * c.UVEL(I + 1, J) * AEW;
      R CW = DENW * c.UVEL(I, J) * AEW;

      R GAMN = 0.5F * (c.DIFT(I, J) + c.DIFT(I, J + 1));
      R GAMS = 0.5F * (c.DIFT(I, J) + c.DIFT(I, J - 1));
      R GAME = 0.5F * (c.DIFT(I, J) + c.DIFT(I + 1, J));
      R GAMW = 0.5F * (c.DIFT(I, J) + c.DIFT(I - 1, J));
      R DN = GAMN * AN / c.DYN(J);
      R DS = GAMS * AS / c.DYS(J);
      R DE = GAME * AEW / c.DXE(I);
      R DW = GAMW * AEW / c.DXW(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      R SMPNEW = 0.0F;
      R SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = c.DENS(I, J) * VOL / c.DTSTEP;
        SMPOLD = c.DENSO(I, J) * VOL / c.DTSTEP;
      }
      R SU = SMPOLD * c.TEMPO(I, J);
      R SP = -SMPOLD;
      R MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      R MPOS = std::max(R(0.0F), MOUT);
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme, inside()>(c.TEMP, I, J, 2, c.NPTXM1, 2, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);
      c.SRCCON(I, J) = SU + MPOS * c.TEMP(I, J);
      c.SRCLIN(I, J) = SP - MPOS;
    });
  }
}

}  // namespace

template <class R>
void assembleTEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w) {
  withTimeSwitch(c, [&c, w](auto steady) {
    withScheme(c, [&c, w, steady](auto scheme) {
      onRows(w, 2, c.NPTYM1, [&c, steady, scheme](int J0, int J1) { assembleT<steady(), scheme()>(c, J0, J1); });
    });
  });
  wallTermsT(c);
  hooks.MODT(c);
  if (c.FAS.ON) addSource(c, c.FAS.T, 2, 2, w);
  if (c.RECENT.terms.armed) c.RECENT.terms.T = float(termMagnitudes(c, c.TEMP, 2, 2, c.RADN, c.CVDX, c.CVDY));
}

template <class R>
void CALCT(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  assembleTEquation(c, hooks);
  c.REST = relaxAndSum<R>(c, c.TEMP, nullptr, c.URFT, 2, 2, c.RADN, c.CVDX, c.CVDY);
  solveWith(c, c.ISOLT, 2, 2, c.TEMP, c.LITERT, c.TOLT);
}

template void assembleTEquation(FlowCase&, const CaseHooks&, Workers*);
template void assembleTEquation(FlowCaseD&, const CaseHooksD&, Workers*);
template void CALCT(FlowCase&, const CaseHooks&);
template void CALCT(FlowCaseD&, const CaseHooksD&);

}  // namespace kav
