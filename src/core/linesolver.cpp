#include "core/linesolver.hpp"

#include <cmath>
#include <cstddef>

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"

namespace kav {
namespace {

// The recurrence factors P and T of a line depend only on the coefficients, which do
// not change during one ADISOL call: they are computed once per call (LINEWORK's PI
// and TI of the north-south lines, PJ and TJ of the west-east ones), so every pass is
// left with the two multiply-add chains of Q and the back substitution.

// The lines are independent of each other, so the loops are exchanged: each step of
// the recurrence is taken for all lines at once, across memory in factorI (where it
// vectorises) and as independent divisions in flight in factorJ. Each line's
// arithmetic is as in a line-by-line loop.
KAV_VECTOR_CLONES void factorI(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND) {
  Field& factorP = c.LINEWORK.PI;
  Field& factorT = c.LINEWORK.TI;
  for (int I = ISTART; I <= IEND; ++I) {
    float T = 1.0F / (c.COEFP(I, JSTART) - c.COEFS(I, JSTART) * 0.0F);
    factorT(I, JSTART) = T;
    factorP(I, JSTART) = c.COEFN(I, JSTART) * T;
  }
  for (int J = JSTART + 1; J <= JEND; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= IEND; ++I) {
      float T = 1.0F / (c.COEFP(I, J) - c.COEFS(I, J) * factorP(I, J - 1));
      factorT(I, J) = T;
      factorP(I, J) = c.COEFN(I, J) * T;
    }
  }
}

KAV_VECTOR_CLONES void factorJ(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND) {
  // Through plain pointers and one offset, as in the sweeps: the inner loop steps
  // across columns, and the divisions in flight need every register they can get.
  const float *cp = c.COEFP.data(), *cw = c.COEFW.data(), *ce = c.COEFE.data();
  float *t = c.LINEWORK.TJ.data(), *pf = c.LINEWORK.PJ.data();
  const std::ptrdiff_t s = c.COEFP.rows();
  for (int J = JSTART; J <= JEND; ++J) {
    const std::ptrdiff_t k = (ISTART - 1) + (J - 1) * s;
    float T = 1.0F / (cp[k] - cw[k] * 0.0F);
    t[k] = T;
    pf[k] = ce[k] * T;
  }
  for (int I = ISTART + 1; I <= IEND; ++I) {
    std::ptrdiff_t k = (I - 1) + (JSTART - 1) * s;
#pragma GCC ivdep
    for (int J = JSTART; J <= JEND; ++J, k += s) {
      float T = 1.0F / (cp[k] - cw[k] * pf[k - 1]);
      t[k] = T;
      pf[k] = ce[k] * T;
    }
  }
}

// The value of the previous node is carried in q (forward) and p (back), so the chains
// never wait on memory; Q keeps the forward values for the back substitution. Every
// array is walked by one offset k, as all fields share the capacity's layout.
void sweepI(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  float* Q = c.LINEWORK.Q.data();  // Q[J - 1] for node J
  const float *ce = c.COEFE.data(), *cw = c.COEFW.data(), *sc = c.SRCCON.data(), *cs = c.COEFS.data();
  const float *t = c.LINEWORK.TI.data(), *pf = c.LINEWORK.PI.data();
  float* phi = PHI.data();
  const std::ptrdiff_t s = PHI.rows();
  for (int I = ISTART; I <= IEND; ++I) {
    const std::ptrdiff_t k0 = (I - 1) + (JSTART - 1) * s;
    float q = phi[k0 - s];
    std::ptrdiff_t k = k0;
    for (int J = JSTART; J <= JEND; ++J, k += s) {
      q = (ce[k] * phi[k + 1] + cw[k] * phi[k - 1] + sc[k] + cs[k] * q) * t[k];
      Q[J - 1] = q;
    }
    float p = phi[k];
    for (int J = JEND; J >= JSTART; --J) {
      k -= s;
      phi[k] = p = pf[k] * p + Q[J - 1];
    }
  }
}

void sweepJ(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  float* Q = c.LINEWORK.Q.data();  // Q[I - 1] for node I
  const float *cn = c.COEFN.data(), *cs = c.COEFS.data(), *sc = c.SRCCON.data(), *cw = c.COEFW.data();
  const float *t = c.LINEWORK.TJ.data(), *pf = c.LINEWORK.PJ.data();
  float* phi = PHI.data();
  const std::ptrdiff_t s = PHI.rows();
  for (int J = JSTART; J <= JEND; ++J) {
    const std::ptrdiff_t k0 = (ISTART - 1) + (J - 1) * s;
    float q = phi[k0 - 1];
    std::ptrdiff_t k = k0;
    for (int I = ISTART; I <= IEND; ++I, ++k) {
      q = (cn[k] * phi[k + s] + cs[k] * phi[k - s] + sc[k] + cw[k] * q) * t[k];
      Q[I - 1] = q;
    }
    float p = phi[k];
    for (int I = IEND; I >= ISTART; --I) {
      --k;
      phi[k] = p = pf[k] * p + Q[I - 1];
    }
  }
}

// The residual of every cell, in memory order so that it vectorises; then their sum in
// its own order (I outer).
KAV_VECTOR_CLONES void cellResiduals(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, const Field& PHI) {
  Field& R = c.LINEWORK.ABSRES;
  for (int J = JSTART; J <= JEND; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = std::fabs(c.COEFN(I, J) * PHI(I, J + 1) + c.COEFS(I, J) * PHI(I, J - 1) +
                          c.COEFE(I, J) * PHI(I + 1, J) + c.COEFW(I, J) * PHI(I - 1, J) + c.SRCCON(I, J) -
                          c.COEFP(I, J) * PHI(I, J));
    }
  }
}

float residualSum(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, const Field& PHI) {
  cellResiduals(c, ISTART, JSTART, IEND, JEND, PHI);
  const Field& R = c.LINEWORK.ABSRES;
  float sum = 0.0F;
  for (int I = ISTART; I <= IEND; ++I) {
    for (int J = JSTART; J <= JEND; ++J) sum += R(I, J);
  }
  return sum;
}

}  // namespace

void LISOLI(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  factorI(c, ISTART, JSTART, IEND, JEND);
  sweepI(c, ISTART, JSTART, IEND, JEND, PHI);
}

void ADISOL(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER, float TOL) {
  factorI(c, ISTART, JSTART, IEND, JEND);
  factorJ(c, ISTART, JSTART, IEND, JEND);
  int pass = 0;
  for (;;) {
    ++pass;
    sweepI(c, ISTART, JSTART, IEND, JEND, PHI);
    sweepJ(c, ISTART, JSTART, IEND, JEND, PHI);
    // The residual only decides whether another pass runs: none after the last one.
    if (pass >= LITER || residualSum(c, ISTART, JSTART, IEND, JEND, PHI) <= TOL) return;
  }
}

}  // namespace kav
