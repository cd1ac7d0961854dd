#include "core/simsol.hpp"

#include <algorithm>
#include <cmath>

#include "core/flowstate.hpp"

namespace kav {
namespace {

// Residual of the current field, limited so products and sums stay in range.
float limitedResidual(const FlowCase& c, const Field& PHI, int I, int J) {
  float R = c.COEFN(I, J) * PHI(I, J + 1) + c.COEFS(I, J) * PHI(I, J - 1) + c.COEFE(I, J) * PHI(I + 1, J) +
            c.COEFW(I, J) * PHI(I - 1, J) + c.SRCCON(I, J) - c.COEFP(I, J) * PHI(I, J);
  if (std::fabs(R) < 1.0E-34F) R = 1.0E-34F;
  if (std::fabs(R) > 1.0E11F) R = 1.0E11F;
  return R;
}

// Ordering A: factorisation from south to north, correction back from north.
void orderingA(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, const Field& PHI, float ALF) {
  Field& UE = c.SIPWORK.UE;
  Field& UV = c.SIPWORK.UV;
  Field& W = c.SIPWORK.W;
  Field& DEL = c.SIPWORK.DEL;
  Field& R = c.SIPWORK.R;
  for (int J = JSTART; J <= JEND; ++J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(c, PHI, I, J);
      float B = -c.COEFS(I, J) / (1.0F + ALF * UE(I, J - 1));
      float C = -c.COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      float D = c.COEFP(I, J) + B * (ALF * UE(I, J - 1) - UV(I, J - 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(c.COEFE(I, J) + ALF * B * UE(I, J - 1)) / D;
      UV(I, J) = -(c.COEFN(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J - 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JEND; J >= JSTART; --J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J + 1);
}

// Ordering B: north and south exchange roles.
void orderingB(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, const Field& PHI, float ALF) {
  Field& UE = c.SIPWORK.UE;
  Field& UV = c.SIPWORK.UV;
  Field& W = c.SIPWORK.W;
  Field& DEL = c.SIPWORK.DEL;
  Field& R = c.SIPWORK.R;
  for (int J = JEND; J >= JSTART; --J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(c, PHI, I, J);
      float B = -c.COEFN(I, J) / (1.0F + ALF * UE(I, J + 1));
      float C = -c.COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      float D = c.COEFP(I, J) + B * (ALF * UE(I, J + 1) - UV(I, J + 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(c.COEFE(I, J) + ALF * B * UE(I, J + 1)) / D;
      UV(I, J) = -(c.COEFS(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J + 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JSTART; J <= JEND; ++J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J - 1);
}

}  // namespace

void SIMSOL(FlowCase& c, int ISTART, int JSTART, int IEND, int JEND, Field& PHI, int LITER) {
  Field& UE = c.SIPWORK.UE;
  Field& UV = c.SIPWORK.UV;
  Field& W = c.SIPWORK.W;
  Field& DEL = c.SIPWORK.DEL;
  Field& R = c.SIPWORK.R;
  Field& AD = c.SIPWORK.AD;
  for (int J = 1; J <= c.NPTY; ++J) {
    for (int I = 1; I <= c.NPTX; ++I) {
      UE(I, J) = UV(I, J) = W(I, J) = DEL(I, J) = R(I, J) = 0.0F;
    }
  }
  for (int it = 0; it < LITER; ++it) {
    if (it % 2 == 0) {
      orderingA(c, ISTART, JSTART, IEND, JEND, PHI, c.SIPALF);
    } else {
      orderingB(c, ISTART, JSTART, IEND, JEND, PHI, c.SIPALF);
    }
    float S1 = 0.0F;
    float S2 = 0.0F;
    for (int J = JSTART; J <= JEND; ++J) {
      for (int I = ISTART; I <= IEND; ++I) {
        AD(I, J) = c.COEFP(I, J) * DEL(I, J) - c.COEFN(I, J) * DEL(I, J + 1) - c.COEFS(I, J) * DEL(I, J - 1) -
                   c.COEFE(I, J) * DEL(I + 1, J) - c.COEFW(I, J) * DEL(I - 1, J);
        S1 += R(I, J) * AD(I, J);
        S2 += AD(I, J) * AD(I, J);
      }
    }
    float OMEGA = (S2 == 0.0F) ? 1.0F : S1 / S2;
    if (OMEGA < 0.0F) {
      // A step against the residual: the parameter goes off for good.
      OMEGA = 0.0F;
      c.SIPALF = 0.0F;
    }
    OMEGA = std::min(OMEGA, 1.0F);
    for (int J = 1; J <= JEND; ++J)
      for (int I = 1; I <= IEND; ++I) PHI(I, J) += OMEGA * DEL(I, J);
  }
}

}  // namespace kav
