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
KAV_VECTOR_CLONES void assembleT() {
  for (int J = 2; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(I, J);
      float CN = DENN * VVEL(I, J + 1) * AN;
      float CS = DENSS * VVEL(I, J) * AS;
      float CE = DENE * UVEL(I + 1, J) * AEW;
      float CW = DENW * UVEL(I, J) * AEW;

      float GAMN = 0.5F * (DIFT(I, J) + DIFT(I, J + 1));
      float GAMS = 0.5F * (DIFT(I, J) + DIFT(I, J - 1));
      float GAME = 0.5F * (DIFT(I, J) + DIFT(I + 1, J));
      float GAMW = 0.5F * (DIFT(I, J) + DIFT(I - 1, J));
      float DN = GAMN * AN / DYN(J);
      float DS = GAMS * AS / DYS(J);
      float DE = GAME * AEW / DXE(I);
      float DW = GAMW * AEW / DXW(I);

      hybridCoefficients(I, J, CN, CS, CE, CW, DN, DS, DE, DW);

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = DENS(I, J) * VOL / DTSTEP;
        SMPOLD = DENSO(I, J) * VOL / DTSTEP;
      }
      float SU = SMPOLD * TEMPO(I, J);
      float SP = -SMPOLD;
      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      float MPOS = std::max(0.0F, MOUT);
      if constexpr (Scheme != Convection::Hybrid)
        SU -= deferredCorrection<Scheme>(TEMP, I, J, 2, NPTXM1, 2, NPTYM1, CN, CS, CE, CW, DN, DS, DE, DW);
      SRCCON(I, J) = SU + MPOS * TEMP(I, J);
      SRCLIN(I, J) = SP - MPOS;
    }
  }
}

}  // namespace

void CALCT(const CaseHooks& hooks) {
  withTimeSwitch([](auto steady) { withScheme([steady](auto scheme) { assembleT<steady(), scheme()>(); }); });

  hooks.MODT(FLOWCASE);

  REST = relaxAndSum(TEMP, nullptr, URFT, 2, 2, RADN, CVDX, CVDY);
  solveWith(ISOLT, 2, 2, TEMP, LITERT, TOLT);
}

}  // namespace kav
