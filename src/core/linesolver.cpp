#include "core/linesolver.hpp"

#include <cmath>

#include "core/flowstate.hpp"
#include "core/vectorclones.hpp"

namespace kav {
namespace {

// The recurrence factors P and T of a line depend only on the coefficients, which do
// not change during one ADISOL call: they are computed once per call, so every pass is
// left with the two multiply-add chains of Q and the back substitution.
Field g_PI, g_TI;  // north-south lines
Field g_PJ, g_TJ;  // west-east lines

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
    for (int J = JSTART; J <= JEND; ++J) {
      float T = 1.0F / (COEFP(I, J) - COEFW(I, J) * g_PJ(I - 1, J));
      g_TJ(I, J) = T;
      g_PJ(I, J) = COEFE(I, J) * T;
    }
  }
}

void sweepI(int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  Array1<float, NMAX + 1> Q;  // indexed by J, from JSTART-1
  for (int I = ISTART; I <= IEND; ++I) {
    Q(JSTART - 1) = PHI(I, JSTART - 1);
    for (int J = JSTART; J <= JEND; ++J) {
      Q(J) = (COEFE(I, J) * PHI(I + 1, J) + COEFW(I, J) * PHI(I - 1, J) + SRCCON(I, J) +
              COEFS(I, J) * Q(J - 1)) *
             g_TI(I, J);
    }
    for (int J = JEND; J >= JSTART; --J) PHI(I, J) = g_PI(I, J) * PHI(I, J + 1) + Q(J);
  }
}

void sweepJ(int ISTART, int JSTART, int IEND, int JEND, Field& PHI) {
  Array1<float, NMAX + 1> Q;  // indexed by I, from ISTART-1
  for (int J = JSTART; J <= JEND; ++J) {
    Q(ISTART - 1) = PHI(ISTART - 1, J);
    for (int I = ISTART; I <= IEND; ++I) {
      Q(I) = (COEFN(I, J) * PHI(I, J + 1) + COEFS(I, J) * PHI(I, J - 1) + SRCCON(I, J) +
              COEFW(I, J) * Q(I - 1)) *
             g_TJ(I, J);
    }
    for (int I = IEND; I >= ISTART; --I) PHI(I, J) = g_PJ(I, J) * PHI(I + 1, J) + Q(I);
  }
}

float residualSum(int ISTART, int JSTART, int IEND, int JEND, const Field& PHI) {
  float R = 0.0F;
  for (int I = ISTART; I <= IEND; ++I) {
    for (int J = JSTART; J <= JEND; ++J) {
      R += std::fabs(COEFN(I, J) * PHI(I, J + 1) + COEFS(I, J) * PHI(I, J - 1) +
                     COEFE(I, J) * PHI(I + 1, J) + COEFW(I, J) * PHI(I - 1, J) + SRCCON(I, J) -
                     COEFP(I, J) * PHI(I, J));
    }
  }
  return R;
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
