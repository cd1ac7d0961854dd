#include "core/assembly.hpp"

#include <cmath>

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"
#include "core/linesolver.hpp"
#include "core/simsol.hpp"

namespace kav {

namespace {

// The velocity-correction coefficient of each cell, in its SIMPLEC-type form. Its own
// loop: folded into the relaxation, the loop does not vectorise.
template <class R>
KAV_VECTOR_CLONES void correctionCoefficients(BasicFlowCase<R>& c, NodeArray2<R>& DCOEF, R URF, int ISTART,
                                              int JSTART) {
  for (int J = JSTART; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      R AP = centralCoefficient(c, I, J);
      DCOEF(I, J) = DCOEF(I, J) / (AP - URF * (AP + c.SRCLIN(I, J)) + 1.0E-20F);
      DCOEF(I, J) *= URF;
    }
  }
}

template <class R>
KAV_VECTOR_CLONES void relaxCells(BasicFlowCase<R>& c, const NodeArray2<R>& PHI, R URF, int ISTART, int JSTART,
                                  const NodeArray1<R>& RADCELL, const NodeArray1<R>& CVX, const NodeArray1<R>& CVY) {
  for (int J = JSTART; J <= c.NPTYM1; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= c.NPTXM1; ++I) {
      R AP = centralCoefficient(c, I, J);
      R r = cellResidual(c, PHI, I, J, AP);
      R VOL = RADCELL(J) * CVX(I) * CVY(J);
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
template <class R>
R relaxAndSum(BasicFlowCase<R>& c, NodeArray2<R>& PHI, NodeArray2<R>* DCOEF, R URF, int ISTART, int JSTART,
              const NodeArray1<R>& RADCELL, const NodeArray1<R>& CVX, const NodeArray1<R>& CVY) {
  if (DCOEF) correctionCoefficients(c, *DCOEF, URF, ISTART, JSTART);
  relaxCells(c, PHI, URF, ISTART, JSTART, RADCELL, CVX, CVY);
  const NodeArray2<R>& absResidual = c.LINEWORK.ABSRES;
  R RES = 0.0F;
  for (int I = ISTART; I <= c.NPTXM1; ++I)
    for (int J = JSTART; J <= c.NPTYM1; ++J) RES += absResidual(I, J);
  return RES;
}

template <class R>
R termMagnitudes(const BasicFlowCase<R>& c, const NodeArray2<R>& PHI, int ISTART, int JSTART,
                 const NodeArray1<R>& RADCELL, const NodeArray1<R>& CVX, const NodeArray1<R>& CVY) {
  R sum = 0.0F;
  for (int I = ISTART; I <= c.NPTXM1; ++I) {
    for (int J = JSTART; J <= c.NPTYM1; ++J) {
      const R AP = centralCoefficient(c, I, J);
      R m = std::fabs(c.COEFN(I, J) * PHI(I, J + 1)) + std::fabs(c.COEFS(I, J) * PHI(I, J - 1)) +
            std::fabs(c.COEFE(I, J) * PHI(I + 1, J)) + std::fabs(c.COEFW(I, J) * PHI(I - 1, J)) +
            std::fabs(AP * PHI(I, J)) + std::fabs(c.SRCCON(I, J));
      const R VOL = RADCELL(J) * CVX(I) * CVY(J);
      if (-c.SRCLIN(I, J) > 0.5F * BIG * VOL) m = m / (BIG * VOL);
      sum += m;
    }
  }
  return sum;
}

template <class R>
void solveWith(BasicFlowCase<R>& c, int ISOL, int ISTART, int JSTART, NodeArray2<R>& PHI, int LITER, R TOL) {
  if (ISOL == 1) {
    ADISOL(c, ISTART, JSTART, c.NPTXM1, c.NPTYM1, PHI, LITER, TOL);
  } else if (ISOL == 2) {
    SIMSOL(c, ISTART, JSTART, c.NPTXM1, c.NPTYM1, PHI, LITER);
  }
}

template float relaxAndSum(FlowCase&, Field&, Field*, float, int, int, const Line&, const Line&, const Line&);
template double relaxAndSum(FlowCaseD&, NodeArray2<double>&, NodeArray2<double>*, double, int, int,
                            const NodeArray1<double>&, const NodeArray1<double>&, const NodeArray1<double>&);
template float termMagnitudes(const FlowCase&, const Field&, int, int, const Line&, const Line&, const Line&);
template double termMagnitudes(const FlowCaseD&, const NodeArray2<double>&, int, int, const NodeArray1<double>&,
                               const NodeArray1<double>&, const NodeArray1<double>&);
template void solveWith(FlowCase&, int, int, int, Field&, int, float);
template void solveWith(FlowCaseD&, int, int, int, NodeArray2<double>&, int, double);

}  // namespace kav
