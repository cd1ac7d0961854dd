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
template <bool Steady>
KAV_VECTOR_CLONES void assembleP() {
  for (int J = 2; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I) {
      const auto [AN, AS, AEW, VOL, DENN, DENSS, DENE, DENW] = scalarCell(I, J);

      COEFN(I, J) = DENN * AN * DCOEFV(I, J + 1);
      COEFS(I, J) = DENSS * AS * DCOEFV(I, J);
      COEFE(I, J) = DENE * AEW * DCOEFU(I + 1, J);
      COEFW(I, J) = DENW * AEW * DCOEFU(I, J);

      float CN = DENN * VVEL(I, J + 1) * AN;
      float CS = DENSS * VVEL(I, J) * AS;
      float CE = DENE * UVEL(I + 1, J) * AEW;
      float CW = DENW * UVEL(I, J) * AEW;

      float SMPNEW = 0.0F;
      float SMPOLD = 0.0F;
      if constexpr (!Steady) {
        SMPNEW = DENS(I, J) * VOL / DTSTEP;
        SMPOLD = DENSO(I, J) * VOL / DTSTEP;
      }
      float MOUT = SMPNEW - SMPOLD + CN - CS + CE - CW;
      SRCLIN(I, J) = 0.0F;
      SRCCON(I, J) = -MOUT;
    }
  }
}

}  // namespace

void CALCP(const CaseHooks& hooks) {
  withTimeSwitch([](auto steady) { assembleP<steady()>(); });
  // The mass residual in its own order of summation (I outer), from -MOUT.
  RESM = 0.0F;
  for (int I = 2; I <= NPTXM1; ++I)
    for (int J = 2; J <= NPTYM1; ++J) RESM += std::fabs(SRCCON(I, J));

  hooks.MODP(FLOWCASE);

  for (int J = 2; J <= NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I)
      COEFP(I, J) = COEFN(I, J) + COEFS(I, J) + COEFE(I, J) + COEFW(I, J) - SRCLIN(I, J);

  solveWith(ISOLP, 2, 2, PCORR, LITERP, TOLP);

  // The first U and V nodes are on the walls and are not corrected. (The ivdep marks
  // here and in the cell loops: separate arrays, no cell reading another's result.)
  for (int J = 2; J <= NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 3; I <= NPTXM1; ++I) UVEL(I, J) += DCOEFU(I, J) * (PCORR(I - 1, J) - PCORR(I, J));
  for (int J = 3; J <= NPTYM1; ++J)
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I) VVEL(I, J) += DCOEFV(I, J) * (PCORR(I, J - 1) - PCORR(I, J));

  float PREF = PCORR(IPREF, JPREF);
  for (int J = 2; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = 2; I <= NPTXM1; ++I) {
      PRESS(I, J) += URFP * (PCORR(I, J) - PREF);
      PCORR(I, J) = 0.0F;
    }
  }
}

}  // namespace kav
