// The energy equation: convection by the current velocities, diffusion with DIFT.
#include <algorithm>

#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/assembly.hpp"

namespace kav {

namespace {

// J outer and I inner (the arrays are I-fastest) with the time switch fixed at compile
// time, so that the cell loop vectorises; each cell's arithmetic is as written.
template <bool Steady, Convection Scheme>
KAV_VECTOR_CLONES void assembleT(FlowCase& c) {
  for (int J = 2; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= c.NPTXM1; ++I) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(c, I, J);
      float CN = DENN * c.VVEL(I, J + 1) * AN;
      float CS = DENSS * c.VVEL(I, J) * AS;
      float CE = DENE * c.UVEL(I + 1, J) * AEW;
      float CW = DENW * c.UVEL(I, J) * AEW;

      float GAMN = 0.5F * (c.DIFT(I, J) + c.DIFT(I, J + 1));
      float GAMS = 0.5F * (c.DIFT(I, J) + c.DIFT(I, J - 1));
      float GAME = 0.5F * (c.DIFT(I, J) + c.DIFT(I + 1, J));
      float GAMW = 0.5F * (c.DIFT(I, J) + c.DIFT(I - 1, J));
      float DN = GAMN * AN / c.DYN(J);
      float DS = GAMS * AS / c.DYS(J);
      float DE = GAME * AEW / c.DXE(I);
      float DW = GAMW * AEW / c.DXW(I);

      hybridCoefficients(c, I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = c.DENS(I, J) * VOL / c.DTSTEP;
        SMPOLD = c.DENSO(I, J) * VOL / c.DTSTEP;
      }
      float SU = SMPOLD * c.TEMPO(I, J);
      float SP = -SMPOLD;
      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme>(c.TEMP, I, J, 2, c.NPTXM1, 2, c.NPTYM1, CN, CS, CE, CW, DN, DS, DE,
                                         DW);
      c.SRCCON(I, J) = SU + MPOS * c.TEMP(I, J);
      c.SRCLIN(I, J) = SP - MPOS;
    }
  }
}

}  // namespace

void CALCT(FlowCase& c, const CaseHooks& hooks) {
  withTimeSwitch(c, [&c](auto steady) {
    withScheme(c, [&c, steady](auto scheme) { assembleT<steady(), scheme()>(c); });
  });

  hooks.MODT(c);

  c.REST = relaxAndSum(c, c.TEMP, nullptr, c.URFT, 2, 2, c.RADN, c.CVDX, c.CVDY);
  solveWith(c, c.ISOLT, 2, 2, c.TEMP, c.LITERT, c.TOLT);
}

}  // namespace kav
