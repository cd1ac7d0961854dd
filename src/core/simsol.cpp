#include "core/simsol.hpp"

#include <algorithm>
#include <cmath>

#include "core/flowstate.hpp"

namespace kav {
namespace {

// Residual of the current field, limited so products and sums stay in range.
float limitedResidual(const Field& PHI, int I, int J) {
  float R = COEFN(I, J) * PHI(I, J + 1) + COEFS(I, J) * PHI(I, J - 1) + COEFE(I, J) * PHI(I + 1, J) +
            COEFW(I, J) * PHI(I - 1, J) + SRCCON(I, J) - COEFP(I, J) * PHI(I, J);
  if (std::fabs(R) < 1.0E-34F) R = 1.0E-34F;
  if (std::fabs(R) > 1.0E11F) R = 1.0E11F;
  return R;
}

// Ordering A: factorisation from south to north, correction back from north.
void orderingA(int ISTART, int JSTART, int IEND, int JEND, const Field& PHI, float ALF) {
  Field& UE = SIPWORK.UE;
  Field& UV = SIPWORK.UV;
  Field& W = SIPWORK.W;
  Field& DEL = SIPWORK.DEL;
  Field& R = SIPWORK.R;
  for (int J = JSTART; J <= JEND; ++J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(PHI, I, J);
      float B = -COEFS(I, J) / (1.0F + ALF * UE(I, J - 1));
      float C = -COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      float D = COEFP(I, J) + B * (ALF * UE(I, J - 1) - UV(I, J - 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(COEFE(I, J) + ALF * B * UE(I, J - 1)) / D;
      UV(I, J) = -(COEFN(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J - 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JEND; J >= JSTART; --J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J + 1);
}

// Ordering B: north and south exchange roles.
void orderingB(int ISTART, int JSTART, int IEND, int JEND, const Field& PHI, float ALF) {
  Field& UE = SIPWORK.UE;
  Field& UV = SIPWORK.UV;
  Field& W = SIPWORK.W;
  Field& DEL = SIPWORK.DEL;
  Field& R = SIPWORK.R;
  for (int J = JEND; J >= JSTART; --J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(PHI, I, J);
      float B = -COEFN(I, J) / (1.0F + ALF * UE(I, J + 1));
      float C = -COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      float D = COEFP(I, J) + B * (ALF * UE(I, J + 1) - UV(I, J + 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(COEFE(I, J) + ALF * B * UE(I, J + 1)) / D;
      UV(I, J) = -(COEFS(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J + 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JSTART; J <= JEND; ++J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J - 1);
}

}  // namespace

void SIMSOL(int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER) {
  Field& UE = SIPWORK.UE;
  Field& UV = SIPWORK.UV;
  Field& W = SIPWORK.W;
  Field& DEL = SIPWORK.DEL;
  Field& R = SIPWORK.R;
  Field& AD = SIPWORK.AD;
  for (int J = 1; J <= NPTY; ++J) {
    for (int I = 1; I <= NPTX; ++I) {
      UE(I, J) = UV(I, J) = W(I, J) = DEL(I, J) = R(I, J) = 0.0F;
    }
  }
  for (int it = 0; it < LITER; ++it) {
    if (it % 2 == 0) {
      orderingA(ISTART, JSTART, IEND, JEND, PHI, SIPALF);
    } else {
      orderingB(ISTART, JSTART, IEND, JEND, PHI, SIPALF);
    }
    float S1 = 0.0F;
    float S2 = 0.0F;
    for (int J = JSTART; J <= JEND; ++J) {
      for (int I = ISTART; I <= IEND; ++I) {
        AD(I, J) = COEFP(I, J) * DEL(I, J) - COEFN(I, J) * DEL(I, J + 1) - COEFS(I, J) * DEL(I, J - 1) -
                   COEFE(I, J) * DEL(I + 1, J) - COEFW(I, J) * DEL(I - 1, J);
        S1 += R(I, J) * AD(I, J);
        S2 += AD(I, J) * AD(I, J);
      }
    }
    float OMEGA = (S2 == 0.0F) ? 1.0F : S1 / S2;
    if (OMEGA < 0.0F) {
      // A step against the residual: the parameter goes off for good.
      OMEGA = 0.0F;
      SIPALF = 0.0F;
    }
    OMEGA = std::min(OMEGA, 1.0F);
    for (int J = 1; J <= JEND; ++J)
      for (int I = 1; I <= IEND; ++I) PHI(I, J) += OMEGA * DEL(I, J);
  }
}

}  // namespace kav
