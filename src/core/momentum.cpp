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
KAV_VECTOR_CLONES void assembleU(FlowCase& c) {
  for (int J = 2; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 3; I <= c.NPTXM1; ++I) {
      float AN = c.RADV(J + 1) * c.CVDXU(I);
      float AS = c.RADV(J) * c.CVDXU(I);
      float AEW = c.RADN(J) * c.CVDY(J);
      float VOL = c.RADN(J) * c.CVDXU(I) * c.CVDY(J);

      float GN = 0.5F * (c.DENS(I, J + 1) + c.DENS(I, J)) * c.VVEL(I, J + 1);
      float GNW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 1, J + 1)) * c.VVEL(I - 1, J + 1);
      float GS = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J)) * c.VVEL(I, J);
      float GSW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 1, J - 1)) * c.VVEL(I - 1, J);
      float GE = 0.5F * (c.DENS(I + 1, J) + c.DENS(I, J)) * c.UVEL(I + 1, J);
      float GP = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * c.UVEL(I, J);
      float GW = 0.5F * (c.DENS(I - 1, J) + c.DENS(I - 2, J)) * c.UVEL(I - 1, J);

      float CN = 0.5F * (GN + GNW) * AN;
      float CS = 0.5F * (GS + GSW) * AS;
      float CE = 0.5F * (GE + GP) * AEW;
      float CW = 0.5F * (GP + GW) * AEW;

      float VISN = 0.25F * (c.VISC(I, J) + c.VISC(I, J + 1) + c.VISC(I - 1, J) + c.VISC(I - 1, J + 1));
      float VISS = 0.25F * (c.VISC(I, J) + c.VISC(I, J - 1) + c.VISC(I - 1, J) + c.VISC(I - 1, J - 1));
      float DN = VISN * AN / c.DYN(J);
      float DS = VISS * AS / c.DYS(J);
      float DE = c.VISC(I, J) * AEW / c.DXEU(I);
      float DW = c.VISC(I - 1, J) * AEW / c.DXWU(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * VOL / c.DTSTEP;
        SMPOLD = 0.5F * (c.DENSO(I, J) + c.DENSO(I - 1, J)) * VOL / c.DTSTEP;
      }
      float SU = SMPOLD * c.UVELO(I, J);
      float SP = -SMPOLD;

      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
      SU += MPOS * c.UVEL(I, J);
      SP -= MPOS;

      c.DCOEFU(I, J) = AEW;
      SU += c.DCOEFU(I, J) * (c.PRESS(I - 1, J) - c.PRESS(I, J));

      SU += (c.VISC(I, J) * (c.UVEL(I + 1, J) - c.UVEL(I, J)) / c.CVDX(I) -
             c.VISC(I - 1, J) * (c.UVEL(I, J) - c.UVEL(I - 1, J)) / c.CVDX(I - 1)) /
            c.CVDXU(I) * VOL;

      float DVN = (c.VVEL(I, J + 1) - c.VVEL(I - 1, J + 1)) * c.RADV(J + 1) / c.DXW(I);
      float DVS = (c.VVEL(I, J) - c.VVEL(I - 1, J)) * c.RADV(J) / c.DXW(I);
      SU += (VISN * DVN - VISS * DVS) / c.CVDY(J) / c.RADN(J) * VOL;
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme>(c.UVEL, I, J, 3, c.NPTXM1, 2, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);

      c.SRCCON(I, J) = SU;
      c.SRCLIN(I, J) = SP;
    }
  }
}

template <bool Steady, bool Axisym, Convection Scheme>
KAV_VECTOR_CLONES void assembleV(FlowCase& c) {
  for (int J = 3; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I) {
      float AN = c.RADVM(J + 1) * c.CVDX(I);
      float AS = c.RADVM(J) * c.CVDX(I);
      float AEW = c.RADV(J) * c.CVDYV(J);
      float VOL = c.RADV(J) * c.CVDX(I) * c.CVDYV(J);

      float GN = 0.5F * (c.DENS(I, J + 1) + c.DENS(I, J)) * c.VVEL(I, J + 1);
      float GP = 0.5F * (c.DENS(I, J) + c.DENS(I, J - 1)) * c.VVEL(I, J);
      float GS = 0.5F * (c.DENS(I, J - 1) + c.DENS(I, J - 2)) * c.VVEL(I, J - 1);
      float GE = 0.5F * (c.DENS(I + 1, J) + c.DENS(I, J)) * c.UVEL(I + 1, J);
      float GSE = 0.5F * (c.DENS(I, J - 1) + c.DENS(I + 1, J - 1)) * c.UVEL(I + 1, J - 1);
      float GW = 0.5F * (c.DENS(I, J) + c.DENS(I - 1, J)) * c.UVEL(I, J);
      float GSW = 0.5F * (c.DENS(I, J - 1) + c.DENS(I - 1, J - 1)) * c.UVEL(I, J - 1);

      float CN = 0.5F * (GN + GP) * AN;
      float CS = 0.5F * (GP + GS) * AS;
      float CE = 0.5F * (GE + GSE) * AEW;
      float CW = 0.5F * (GW + GSW) * AEW;

      float VISE = 0.25F * (c.VISC(I, J) + c.VISC(I + 1, J) + c.VISC(I, J - 1) + c.VISC(I + 1, J - 1));
      float VISW = 0.25F * (c.VISC(I, J) + c.VISC(I - 1, J) + c.VISC(I, J - 1) + c.VISC(I - 1, J - 1));
      float DN = c.VISC(I, J) * AN / c.DYNV(J);
      float DS = c.VISC(I, J - 1) * AS / c.DYSV(J);
      float DE = VISE * AEW / c.DXE(I);
      float DW = VISW * AEW / c.DXW(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = 0.5F * (c.DENS(I, J) + c.DENS(I, J - 1)) * VOL / c.DTSTEP;
        SMPOLD = 0.5F * (c.DENSO(I, J) + c.DENSO(I, J - 1)) * VOL / c.DTSTEP;
      }
      float SU = SMPOLD * c.VVELO(I, J);
      float SP = -SMPOLD;

      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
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
        SU -= deferredCorrection<Scheme>(c.VVEL, I, J, 2, c.NPTXM1, 3, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);

      c.SRCCON(I, J) = SU;
      c.SRCLIN(I, J) = SP;
    }
  }
}

}  // namespace

void CALCU(FlowCase& c, const CaseHooks& hooks) {
  withTimeSwitch(c, [&c](auto steady) {
    withScheme(c, [&c, steady](auto scheme) { assembleU<steady(), scheme()>(c); });
  });

  hooks.MODU(c);

  c.RESU = relaxAndSum(c, c.UVEL, &c.DCOEFU, c.URFU, 3, 2, c.RADN, c.CVDXU, c.CVDY);
  solveWith(c, c.ISOLU, 3, 2, c.UVEL, c.LITERU, c.TOLU);
}

void CALCV(FlowCase& c, const CaseHooks& hooks) {
  withTimeSwitch(c, [&c](auto steady) {
    withScheme(c, [&c, steady](auto scheme) {
      if (c.AXISYM) {
        assembleV<steady(), true, scheme()>(c);
      } else {
        assembleV<steady(), false, scheme()>(c);
      }
    });
  });

  hooks.MODV(c);

  c.RESV = relaxAndSum(c, c.VVEL, &c.DCOEFV, c.URFV, 2, 3, c.RADV, c.CVDX, c.CVDYV);
  solveWith(c, c.ISOLV, 2, 3, c.VVEL, c.LITERV, c.TOLV);
}

}  // namespace kav
