#include "core/assembly.hpp"

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/linesolver.hpp"
#include "core/simsol.hpp"

namespace kav {

namespace {

Field& g_absResidual = LINEWORK.ABSRES;  // |r| of each cell, summed after the cell loop

// The velocity-correction coefficient of each cell, in its SIMPLEC-type form. Its own
// loop: folded into the relaxation, the loop does not vectorise.
KAV_VECTOR_CLONES void correctionCoefficients(Field& DCOEF, float URF, int ISTART, int JSTART) {
  for (int J = JSTART; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= NPTXM1; ++I) {
      float AP = COEFN(I, J) + COEFS(I, J) + COEFE(I, J) + COEFW(I, J) - SRCLIN(I, J);
      DCOEF(I, J) = DCOEF(I, J) / (AP - URF * (AP + SRCLIN(I, J)) + 1.0E-20F);
      DCOEF(I, J) *= URF;
    }
  }
}

KAV_VECTOR_CLONES void relaxCells(const Field& PHI, float URF, int ISTART, int JSTART, const Line& RADCELL,
                                  const Line& CVX, const Line& CVY) {
  for (int J = JSTART; J <= NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= NPTXM1; ++I) {
      float AP = COEFN(I, J) + COEFS(I, J) + COEFE(I, J) + COEFW(I, J) - SRCLIN(I, J);
      float r = COEFN(I, J) * PHI(I, J + 1) + COEFS(I, J) * PHI(I, J - 1) + COEFE(I, J) * PHI(I + 1, J) +
                COEFW(I, J) * PHI(I - 1, J) - AP * PHI(I, J) + SRCCON(I, J);
      float VOL = RADCELL(J) * CVX(I) * CVY(J);
      if (-SRCLIN(I, J) > 0.5F * BIG * VOL) r = r / (BIG * VOL);
      g_absResidual(I, J) = std::fabs(r);
      AP = AP / URF;
      COEFP(I, J) = AP;
      SRCCON(I, J) += (1.0F - URF) * AP * PHI(I, J);
    }
  }
}

}  // namespace

// Two phases: the cells, independent of each other, in memory order so that they
// vectorise; then the residual sum in its own order of summation (I outer).
float relaxAndSum(Field& PHI, Field* DCOEF, float URF, int ISTART, int JSTART, const Line& RADCELL,
                  const Line& CVX, const Line& CVY) {
  if (DCOEF) correctionCoefficients(*DCOEF, URF, ISTART, JSTART);
  relaxCells(PHI, URF, ISTART, JSTART, RADCELL, CVX, CVY);
  float RES = 0.0F;
  for (int I = ISTART; I <= NPTXM1; ++I)
    for (int J = JSTART; J <= NPTYM1; ++J) RES += g_absResidual(I, J);
  return RES;
}

void solveWith(int ISOL, int ISTART, int JSTART, Field& PHI, int LITER, float TOL) {
  if (ISOL == 1) {
    ADISOL(ISTART, JSTART, NPTXM1, NPTYM1, PHI, LITER, TOL);
  } else if (ISOL == 2) {
    SIMSOL(ISTART, JSTART, NPTXM1, NPTYM1, PHI, LITER);
  }
}

}  // namespace kav
