// The two momentum equations on the staggered grid.
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/assembly.hpp"
#include "core/wallterms.hpp"

namespace kav {

namespace {

// J outer and I inner (the arrays are I-fastest) with the switches fixed at compile
// time, so that the cell loops vectorise; each cell's arithmetic is as written.
template <bool Steady, Convection Scheme, class R>
KAV_VECTOR_CLONES void assembleU(BasicFlowCase<R>& c, int J0, int J1) {
  for (int J = J0; J <= J1; ++J) {
    forRow<Scheme>(J, 3, c.NPTXM1, 2, c.NPTYM1, [&c, J](int I, auto inside) __attribute__((always_inline)) {
      R AN = c.RADV(J + 1) * c.CVDXU(I);
      R AS = c.RADV(J) * c.CVDXU(I);
      R AEW = c.RADN(J) * c.CVDY(J);
      R VOL = c.RADN(J) * c.CVDXU(I) * c.CVDY(J);

      R GN = 0.5F * (c.DENS(I, J + 1) + c.DENS(I, J)) * c.VVEL(I, J + 1);
      R GNW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 1, J + 1)) * c.VVEL(I - 1, J + 1);
      R GS = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J)) * c.VVEL(I, J);
      R GSW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 1, J - 1)) * c.VVEL(I - 1, J);
      R GE = 0.5F * (c.DENS(I + 1, J) + c.DENS(I, J)) * c.UVEL(I + 1, J);
      R GP = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * c.UVEL(I, J);
      R GW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 2, J)) * c.UVEL(I - 1, J);

      R CN = 0.5F * (GN + GNW) * AN;
      R CS = 0.5F * (GS + GSW) * AS;
      R CE = 0.5F * (GE + GP) * AEW;
      R CW = 0.5F * (GP + GW) * AEW;

      R VISN = 0.25F * (c.VISC(I, J) + c.VISC(I, J + 1) + c.VISC(I - 1, J) + c.VISC(I - 1, J + 1));
      R VISS = 0.25F * (c.VISC(I, J) + c.VISC(I, J - 1) + c.VISC(I - 1, J) + c.VISC(I - 1, J - 1));
      R DN = VISN * AN / c.DYN(J);
      R DS = VISS * AS / c.DYS(J);
      R DE = c.VISC(I, J) * AEW / c.DXEU(I);
      R DW = c.VISC(I - 1, J) * AEW / c.DXWU(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      R SMPNEW = 0.0F;
      R SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * VOL / c.DTSTEP;
        SMPOLD = 0.5F * (c.DENSO(I, J) + c.DENSO(I - 1, J)) * VOL / c.DTSTEP;
      }
      R SU = SMPOLD * c.UVELO(I, J);
      R SP = -SMPOLD;

      R MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      R MPOS = std::max(R(0.0F), MOUT);
      SU += MPOS * c.UVEL(I, J);
      SP -= MPOS;

      c.DCOEFU(I, J) = AEW;
      SU += c.DCOEFU(I, J) * (c.PRESS(I - 1, J) - c.PRESS(I, J));

      SU += (c.VISC(I, J) * (c.UVEL(I + 1, J) - c.UVEL(I, J)) / c.CVDX(I) -
             c.VISC(I - 1, J) * (c.UVEL(I, J) - c.UVEL(I - 1, J)) / c.CVDX(I - 1)) /
            c.CVDXU(I) * VOL;

      R DVN = (c.VVEL(I, J + 1) - c.VVEL(I - 1, J + 1)) * c.RADV(J + 1) / c.DXW(I);
      R DVS = (c.VVEL(I, J) - c.VVEL(I - 1, J)) * c.RADV(J) / c.DXW(I);
      SU += (VISN * DVN - VISS * DVS) / c.CVDY(J) / c.RADN(J) * VOL;
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme, inside()>(c.UVEL, I, J, 3, c.NPTXM1, 2, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);

      c.SRCCON(I, J) = SU;
      c.SRCLIN(I, J) = SP;
    });
  }
}

template <bool Steady, bool Axisym, Convection Scheme, class R>
KAV_VECTOR_CLONES void assembleV(BasicFlowCase<R>& c, int J0, int J1) {
  for (int J = J0; J <= J1; ++J) {
    forRow<Scheme>(J, 2, c.NPTXM1, 3, c.NPTYM1, [&c, J](int I, auto inside) __attribute__((always_inline)) {
      R AN = c.RADVM(J + 1) * c.CVDX(I);
      R AS = c.RADVM(J) * c.CVDX(I);
      R AEW = c.RADV(J) * c.CVDYV(J);
      R VOL = c.RADV(J) * c.CVDX(I) * c.CVDYV(J);

      R GN = 0.5F * (c.DENS(I, J + 1) + c.DENS(I, J)) * c.VVEL(I, J + 1);
      R GP = 0.5F * (c.DENS(I, J) + c.DENS(I, J - 1)) * c.VVEL(I, J);
      R GS = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J - 2)) * c.VVEL(I, J - 1);
      R GE = 0.5F * (c.DENS(I + 1, J) + c.DENS(I, J)) * c.UVEL(I + 1, J);
      R GSE = 0.5F * (c.DENS(I, J - 1) + c.DENS(I + 1, J - 1)) * c.UVEL(I + 1, J - 1);
      R GW = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * c.UVEL(I, J);
      R GSW = 0.5F * (c.DENS(I, J - 1) + c.DENS(I - 1, J - 1)) * c.UVEL(I, J - 1);

      R CN = 0.5F * (GN + GP) * AN;
      R CS = 0.5F * (GP + GS) * AS;
      R CE = 0.5F * (GE + GSE) * AEW;
      R CW = 0.5F * (GW + GSW) * AEW;

      R VISE = 0.25F * (c.VISC(I, J) + c.VISC(I + 1, J) + c.VISC(I, J - 1) + c.VISC(I + 1, J - 1));
      R VISW = 0.25F * (c.VISC(I, J) + c.VISC(I - 1, J) + c.VISC(I, J - 1) + c.VISC(I - 1, J - 1));
      R DN = c.VISC(I, J) * AN / c.DYNV(J);
      R DS = c.VISC(I, J - 1) * AS / c.DYSV(J);
      R DE = VISE * AEW / c.DXE(I);
      R DW = VISW * AEW / c.DXW(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      R SMPNEW = 0.0F;
      R SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (c.DENS(I, J) + c.DENS(I, J - 1)) * VOL / c.DTSTEP;
        SMPOLD = 0.5F * (c.DENSO(I, J) + c.DENSO(I, J - 1)) * VOL / c.DTSTEP;
      }
      R SU = SMPOLD * c.VVELO(I, J);
      R SP = -SMPOLD;

      R MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      R MPOS = std::max(R(0.0F), MOUT);
      SU += MPOS * c.VVEL(I, J);
      SP -= MPOS;

      c.DCOEFV(I, J) = 0.5F * (AN + AS);
      SU += c.DCOEFV(I, J) * (c.PRESS(I, J - 1) - c.PRESS(I, J));

      if constexpr (Axisym) SP -= c.VISC(I, J) * VOL / (c.RADV(J) * c.RADV(J));

      SU += (VISE * (c.UVEL(I + 1, J) - c.UVEL(I + 1, J - 1)) / c.DYS(J) -
             VISW * (c.UVEL(I, J) - c.UVEL(I, J - 1)) / c.DYS(J)) /
            c.CVDX(I) * VOL;

      SU += (c.VISC(I, J) * c.RADN(J) * (c.VVEL(I, J + 1) - c.VVEL(I, J)) / c.CVDY(J) -
             c.VISC(I, J - 1) * c.RADN(J - 1) * (c.VVEL(I, J) - c.VVEL(I, J - 1)) / c.CVDY(J - 1)) /
            (c.RADN(J) * c.CVDY(J)) * VOL;
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme, inside()>(c.VVEL, I, J, 2, c.NPTXM1, 3, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);

      c.SRCCON(I, J) = SU;
      c.SRCLIN(I, J) = SP;
    });
  }
}

}  // namespace

template <class R>
void assembleUEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w) {
  withTimeSwitch(c, [&c, w](auto steady) {
    withScheme(c, [&c, w, steady](auto scheme) {
      onRows(w, 2, c.NPTYM1, [&c, steady, scheme](int J0, int J1) { assembleU<steady(), scheme()>(c, J0, J1); });
    });
  });
  wallTermsU(c);
  hooks.MODU(c);
  if (c.FAS.ON) addSource(c, c.FAS.U, 3, 2, w);
  if (c.RECENT.terms.armed) c.RECENT.terms.U = float(termMagnitudes(c, c.UVEL, 3, 2, c.RADN, c.CVDXU, c.CVDY));
}

template <class R>
void CALCU(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  assembleUEquation(c, hooks);
  c.RESU = relaxAndSum(c, c.UVEL, &c.DCOEFU, c.URFU, 3, 2, c.RADN, c.CVDXU, c.CVDY);
  solveWith(c, c.ISOLU, 3, 2, c.UVEL, c.LITERU, c.TOLU);
}

template <class R>
void assembleVEquation(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, Workers* w) {
  withTimeSwitch(c, [&c, w](auto steady) {
    withScheme(c, [&c, w, steady](auto scheme) {
      onRows(w, 3, c.NPTYM1, [&c, steady, scheme](int J0, int J1) {
        if (c.AXISYM) {
          assembleV<steady(), true, scheme()>(c, J0, J1);
        } else {
          assembleV<steady(), false, scheme()>(c, J0, J1);
        }
      });
    });
  });
  wallTermsV(c);
  hooks.MODV(c);
  if (c.FAS.ON) addSource(c, c.FAS.V, 2, 3, w);
  if (c.RECENT.terms.armed) c.RECENT.terms.V = float(termMagnitudes(c, c.VVEL, 2, 3, c.RADV, c.CVDX, c.CVDYV));
}

template <class R>
void CALCV(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  assembleVEquation(c, hooks);
  c.RESV = relaxAndSum(c, c.VVEL, &c.DCOEFV, c.URFV, 2, 3, c.RADV, c.CVDX, c.CVDYV);
  solveWith(c, c.ISOLV, 2, 3, c.VVEL, c.LITERV, c.TOLV);
}

template void assembleUEquation(FlowCase&, const CaseHooks&, Workers*);
template void assembleUEquation(FlowCaseD&, const CaseHooksD&, Workers*);
template void assembleVEquation(FlowCase&, const CaseHooks&, Workers*);
template void assembleVEquation(FlowCaseD&, const CaseHooksD&, Workers*);
template void CALCU(FlowCase&, const CaseHooks&);
template void CALCU(FlowCaseD&, const CaseHooksD&);
template void CALCV(FlowCase&, const CaseHooks&);
template void CALCV(FlowCaseD&, const CaseHooksD&);

}  // namespace kav
