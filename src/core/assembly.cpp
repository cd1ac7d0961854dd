#include "core/assembly.hpp"

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/linesolver.hpp"
#include "core/simsol.hpp"

namespace kav {

namespace {

// The velocity-correction coefficient of each cell, in its SIMPLEC-type form. Its own
// loop: folded into the relaxation, the loop does not vectorise.
KAV_VECTOR_CLONES void correctionCoefficients(FlowCase& c, Field& DCOEF, float URF, int ISTART, int JSTART) {
  for (int J = JSTART; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      float AP = c.COEFN(I, J) + c.COEFS(I, J) + c.COEFE(I, J) + c.COEFW(I, J) - c.SRCLIN(I, J);
      DCOEF(I, J) = DCOEF(I, J) / (AP - URF * (AP + c.SRCLIN(I, J)) + 1.0E-20F);
      DCOEF(I, J) *= URF;
    }
  }
}

KAV_VECTOR_CLONES void relaxCells(FlowCase& c, const Field& PHI, float URF, int ISTART, int JSTART,
                                  const Line& RADCELL, const Line& CVX, const Line& CVY) {
  for (int J = JSTART; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      float AP = c.COEFN(I, J) + c.COEFS(I, J) + c.COEFE(I, J) + c.COEFW(I, J) - c.SRCLIN(I, J);
      float r = c.COEFN(I, J) * PHI(I, J + 1) + c.COEFS(I, J) * PHI(I, J - 1) + c.COEFE(I, J) * PHI(I + 1, J) +
                c.COEFW(I, J) * PHI(I - 1, J) - AP * PHI(I, J) + c.SRCCON(I, J);
      float VOL = RADCELL(J) * CVX(I) * CVY(J);
      if (-c.SRCLIN(I, J) > 0.5F * BIG * VOL) r = r / (BIG * VOL);
      c.LINEWORK.ABSRES(I, J) = std::fabs(r);
      AP = AP / URF;
      c.COEFP(I, J) = AP;
      c.SRCCON(I, J) += (1.0F - URF) * AP * PHI(I, J);
    }
  }
}

}  // namespace

// Two phases: the cells, independent of each other, in memory order so that they
// vectorise; then the residual sum in its own order of summation (I outer).
float relaxAndSum(FlowCase& c, Field& PHI, Field* DCOEF, float URF, int ISTART, int JSTART,
                  const Line& RADCELL, const Line& CVX, const Line& CVY) {
  if (DCOEF) correctionCoefficients(c, *DCOEF, URF, ISTART, JSTART);
  relaxCells(c, PHI, URF, ISTART, JSTART, RADCELL, CVX, CVY);
  const Field& absResidual = c.LINEWORK.ABSRES;
  float RES = 0.0F;
  for (int I = ISTART; I <= c.NPTXM1; ++I)
    for (int J = JSTART; J <= c.NPTYM1; ++J) RES += absResidual(I, J);
  return RES;
}

void solveWith(FlowCase& c, int ISOL, int ISTART, int JSTART, Field& PHI, int LITER, float TOL) {
  if (ISOL == 1) {
    ADISOL(c, ISTART, JSTART, c.NPTXM1, c.NPTYM1, PHI, LITER, TOL);
  } else if (ISOL == 2) {
    SIMSOL(c, ISTART, JSTART, c.NPTXM1, c.NPTYM1, PHI, LITER);
  }
}

}  // namespace kav
