// The two momentum equations on the staggered grid.
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/assembly.hpp"

namespace kav {

namespace {

// J outer and I inner (the arrays are I-fastest) with the switches fixed at compile
// time, so that the cell loops vectorise; each cell's arithmetic is as written.
template <bool Steady, Convection Scheme>
KAV_VECTOR_CLONES void assembleU() {
  for (int J = 2; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 3; I <= NPTXM1; ++I) {
      float AN = RADV(J + 1) * CVDXU(I);
      float AS = RADV(J) * CVDXU(I);
      float AEW = RADN(J) * CVDY(J);
      float VOL = RADN(J) * CVDXU(I) * CVDY(J);

      float GN = 0.5F * (DENS(I, J + 1) + DENS(I, J)) * VVEL(I, J + 1);
      float GNW = 0.5F * (DENS(I - 1, J) + DENS(I - 1, J + 1)) * VVEL(I - 1, J + 1);
      float GS = 0.5F * (DENS(I, J - 1) + DENS(I, J)) * VVEL(I, J);
      float GSW = 0.5F * (DENS(I - 1, J) + DENS(I - 1, J - 1)) * VVEL(I - 1, J);
      float GE = 0.5F * (DENS(I + 1, J) + DENS(I, J)) * UVEL(I + 1, J);
      float GP = 0.5F * (DENS(I, J) + DENS(I - 1, J)) * UVEL(I, J);
      float GW = 0.5F * (DENS(I - 1, J) + DENS(I - 2, J)) * UVEL(I - 1, J);

      float CN = 0.5F * (GN + GNW) * AN;
      float CS = 0.5F * (GS + GSW) * AS;
      float CE = 0.5F * (GE + GP) * AEW;
      float CW = 0.5F * (GP + GW) * AEW;

      float VISN = 0.25F * (VISC(I, J) + VISC(I, J + 1) + VISC(I - 1, J) + VISC(I - 1, J + 1));
      float VISS = 0.25F * (VISC(I, J) + VISC(I, J - 1) + VISC(I - 1, J) + VISC(I - 1, J - 1));
      float DN = VISN * AN / DYN(J);
      float DS = VISS * AS / DYS(J);
      float DE = VISC(I, J) * AEW / DXEU(I);
      float DW = VISC(I - 1, J) * AEW / DXWU(I);

      hybridCoefficients(I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (DENS(I, J) + DENS(I - 1, J)) * VOL / DTSTEP;
        SMPOLD = 0.5F * (DENSO(I, J) + DENSO(I - 1, J)) * VOL / DTSTEP;
      }
      float SU = SMPOLD * UVELO(I, J);
      float SP = -SMPOLD;

      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
      SU += MPOS * UVEL(I, J);
      SP -= MPOS;

      DCOEFU(I, J) = AEW;
      SU += DCOEFU(I, J) * (PRESS(I - 1, J) - PRESS(I, J));

      SU += (VISC(I, J) * (UVEL(I + 1, J) - UVEL(I, J)) / CVDX(I) -
             VISC(I - 1, J) * (UVEL(I, J) - UVEL(I - 1, J)) / CVDX(I - 1)) /
            CVDXU(I) * VOL;

      float DVN = (VVEL(I, J + 1) - VVEL(I - 1, J + 1)) * RADV(J + 1) / DXW(I);
      float DVS = (VVEL(I, J) - VVEL(I - 1, J)) * RADV(J) / DXW(I);
      SU += (VISN * DVN - VISS * DVS) / CVDY(J) / RADN(J) * VOL;
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme>(UVEL, I, J, 3, NPTXM1, 2, NPTYM1, CN, CS, CE, CW, DN, DS, DE, DW);

      SRCCON(I, J) = SU;
      SRCLIN(I, J) = SP;
    }
  }
}

template <bool Steady, bool Axisym, Convection Scheme>
KAV_VECTOR_CLONES void assembleV() {
  for (int J = 3; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I) {
      float AN = RADVM(J + 1) * CVDX(I);
      float AS = RADVM(J) * CVDX(I);
      float AEW = RADV(J) * CVDYV(J);
      float VOL = RADV(J) * CVDX(I) * CVDYV(J);

      float GN = 0.5F * (DENS(I, J + 1) + DENS(I, J)) * VVEL(I, J + 1);
      float GP = 0.5F * (DENS(I, J) + DENS(I, J - 1)) * VVEL(I, J);
      float GS = 0.5F * (DENS(I, J - 1) + DENS(I, J - 2)) * VVEL(I, J - 1);
      float GE = 0.5F * (DENS(I + 1, J) + DENS(I, J)) * UVEL(I + 1, J);
      float GSE = 0.5F * (DENS(I, J - 1) + DENS(I + 1, J - 1)) * UVEL(I + 1, J - 1);
      float GW = 0.5F * (DENS(I, J) + DENS(I - 1, J)) * UVEL(I, J);
      float GSW = 0.5F * (DENS(I, J - 1) + DENS(I - 1, J - 1)) * UVEL(I, J - 1);

      float CN = 0.5F * (GN + GP) * AN;
      float CS = 0.5F * (GP + GS) * AS;
      float CE = 0.5F * (GE + GSE) * AEW;
      float CW = 0.5F * (GW + GSW) * AEW;

      float VISE = 0.25F * (VISC(I, J) + VISC(I + 1, J) + VISC(I, J - 1) + VISC(I + 1, J - 1));
      float VISW = 0.25F * (VISC(I, J) + VISC(I - 1, J) + VISC(I, J - 1) + VISC(I - 1, J - 1));
      float DN = VISC(I, J) * AN / DYNV(J);
      float DS = VISC(I, J - 1) * AS / DYSV(J);
      float DE = VISE * AEW / DXE(I);
      float DW = VISW * AEW / DXW(I);

      hybridCoefficients(I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (DENS(I, J) + DENS(I, J - 1)) * VOL / DTSTEP;
        SMPOLD = 0.5F * (DENSO(I, J) + DENSO(I, J - 1)) * VOL / DTSTEP;
      }
      float SU = SMPOLD * VVELO(I, J);
      float SP = -SMPOLD;

      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
      SU += MPOS * VVEL(I, J);
      SP -= MPOS;

      DCOEFV(I, J) = 0.5F * (AN + AS);
      SU += DCOEFV(I, J) * (PRESS(I, J - 1) - PRESS(I, J));

      if constexpr (Axisym) SP -= VISC(I, J) * VOL / (RADV(J) * RADV(J));

      SU += (VISE * (UVEL(I + 1, J) - UVEL(I + 1, J - 1)) / DYS(J) -
             VISW * (UVEL(I, J) - UVEL(I, J - 1)) / DYS(J)) /
            CVDX(I) * VOL;

      SU += (VISC(I, J) * RADN(J) * (VVEL(I, J + 1) - VVEL(I, J)) / CVDY(J) -
             VISC(I, J - 1) * RADN(J - 1) * (VVEL(I, J) - VVEL(I, J - 1)) / CVDY(J - 1)) /
            (RADN(J) * CVDY(J)) * VOL;
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme>(VVEL, I, J, 2, NPTXM1, 3, NPTYM1, CN, CS, CE, CW, DN, DS, DE, DW);

      SRCCON(I, J) = SU;
      SRCLIN(I, J) = SP;
    }
  }
}

}  // namespace

void CALCU(const CaseHooks& hooks) {
  withTimeSwitch([](auto steady) { withScheme([steady](auto scheme) { assembleU<steady(), scheme()>(); }); });

  hooks.MODU(FLOWCASE);

  RESU = relaxAndSum(UVEL, &DCOEFU, URFU, 3, 2, RADN, CVDXU, CVDY);
  solveWith(ISOLU, 3, 2, UVEL, LITERU, TOLU);
}

void CALCV(const CaseHooks& hooks) {
  withTimeSwitch([](auto steady) {
    withScheme([steady](auto scheme) {
      if (AXISYM) {
        assembleV<steady(), true, scheme()>();
      } else {
        assembleV<steady(), false, scheme()>();
      }
    });
  });

  hooks.MODV(FLOWCASE);

  RESV = relaxAndSum(VVEL, &DCOEFV, URFV, 2, 3, RADV, CVDX, CVDYV);
  solveWith(ISOLV, 2, 3, VVEL, LITERV, TOLV);
}

}  // namespace kav
