#include "core/linesolver.hpp"

#include <cmath>
#include <cstddef>

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"

namespace kav {
namespace {

// The recurrence factors P and T of a line depend only on the coefficients, which do
// not change during one ADISOL call: they are computed once per call, so every pass is
// left with the two multiply-add chains of Q and the back substitution.
Field& g_PI = LINEWORK.PI;  // north-south lines
Field& g_TI = LINEWORK.TI;
Field& g_PJ = LINEWORK.PJ;  // west-east lines
Field& g_TJ = LINEWORK.TJ;

// The lines are independent of each other, so the loops are exchanged: each step of
// the recurrence is taken for all lines at once, across memory in factorI (where it
// vectorises) and as independent divisions in flight in factorJ. Each line's
// arithmetic is as in a line-by-line loop.
KAV_VECTOR_CLONES void factorI(int ISTART, int JSTART, int IEND, int JEND) {
  for (int I = ISTART; I <= IEND; ++I) {
    float T = 1.0F / (COEFP(I, JSTART) - COEFS(I, JSTART) * 0.0F);
    g_TI(I, JSTART) = T;
    g_PI(I, JSTART) = COEFN(I, JSTART) * T;
  }
  for (int J = JSTART + 1; J <= JEND; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= IEND; ++I) {
      float T = 1.0F / (COEFP(I, J) - COEFS(I, J) * g_PI(I, J - 1));
      g_TI(I, J) = T;
      g_PI(I, J) = COEFN(I, J) * T;
    }
  }
}

KAV_VECTOR_CLONES void factorJ(int ISTART, int JSTART, int IEND, int JEND) {
  for (int J = JSTART; J <= JEND; ++J) {
    float T = 1.0F / (COEFP(ISTART, J) - COEFW(ISTART, J) * 0.0F);
    g_TJ(ISTART, J) = T;
    g_PJ(ISTART, J) = COEFE(ISTART, J) * T;
  }
  for (int I = ISTART + 1; I <= IEND; ++I) {
#pragma GCC ivdep
    for (int J = JSTART; J <= JEND; ++J) {
      float T = 1.0F / (COEFP(I, J) - COEFW(I, J) * g_PJ(I - 1, J));
      g_TJ(I, J) = T;
      g_PJ(I, J) = COEFE(I, J) * T;
    }
  }
}

// The value of the previous node is carried in q (forward) and p (back), so the chains
// never wait on memory; Q keeps the forward values for the back substitution. Every
// array is walked by one offset k, as all fields share the capacity's layout.
void sweepI(int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  float* Q = LINEWORK.Q.data();  // Q[J - 1] for node J
  const float *ce = COEFE.data(), *cw = COEFW.data(), *sc = SRCCON.data(), *cs = COEFS.data();
  const float *t = g_TI.data(), *pf = g_PI.data();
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

void sweepJ(int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  float* Q = LINEWORK.Q.data();  // Q[I - 1] for node I
  const float *cn = COEFN.data(), *cs = COEFS.data(), *sc = SRCCON.data(), *cw = COEFW.data();
  const float *t = g_TJ.data(), *pf = g_PJ.data();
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
KAV_VECTOR_CLONES void cellResiduals(int ISTART, int JSTART, int IEND, int JEND, const Field& PHI) {
  Field& R = LINEWORK.ABSRES;
  for (int J = JSTART; J <= JEND; ++J) {
#pragma GCC ivdep
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = std::fabs(COEFN(I, J) * PHI(I, J + 1) + COEFS(I, J) * PHI(I, J - 1) +
                          COEFE(I, J) * PHI(I + 1, J) + COEFW(I, J) * PHI(I - 1, J) + SRCCON(I, J) -
                          COEFP(I, J) * PHI(I, J));
    }
  }
}

float residualSum(int ISTART, int JSTART, int IEND, int JEND, const Field& PHI) {
  cellResiduals(ISTART, JSTART, IEND, JEND, PHI);
  const Field& R = LINEWORK.ABSRES;
  float sum = 0.0F;
  for (int I = ISTART; I <= IEND; ++I) {
    for (int J = JSTART; J <= JEND; ++J) sum += R(I, J);
  }
  return sum;
}

}  // namespace

void LISOLI(int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  factorI(ISTART, JSTART, IEND, JEND);
  sweepI(ISTART, JSTART, IEND, JEND, PHI);
}

void ADISOL(int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER, float TOL) {
  factorI(ISTART, JSTART, IEND, JEND);
  factorJ(ISTART, JSTART, IEND, JEND);
  int pass = 0;
  for (;;) {
    ++pass;
    sweepI(ISTART, JSTART, IEND, JEND, PHI);
    sweepJ(ISTART, JSTART, IEND, JEND, PHI);
    // The residual only decides whether another pass runs: none after the last one.
    if (pass >= LITER || residualSum(ISTART, JSTART, IEND, JEND, PHI) <= TOL) return;
  }
}

}  // namespace kav
