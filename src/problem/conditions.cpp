#include "problem/conditions.hpp"

#include <cmath>

#include "core/assembly.hpp"
#include "core/flowstate.hpp"

namespace kav {

void INIT(FlowCase& /*c*/) {
  if (FRESH) {
    for (int I = 1; I <= NPTX; ++I) UVEL(I, NPTY) = UTOP;
    float mean = (TTOP + TBOT) / 2.0F;
    for (int I = 2; I <= NPTXM1; ++I)
      for (int J = 2; J <= NPTYM1; ++J) TEMP(I, J) = mean;
    for (int I = 1; I <= NPTX; ++I) {
      TEMP(I, 1) = TBOT;
      TEMP(I, NPTY) = TTOP;
    }
  }
  // The lid's speed, whichever way it moves.
  RNORMM = std::fabs(UTOP) * LBOX;
  RNORMU = UTOP * UTOP * LBOX;
  RNORMV = RNORMU;
  RNORMT = 1.0F;
}

void PROPS(FlowCase& /*c*/) {}

void MODU(FlowCase& /*c*/) {
  float d = YNODE(2) - YSTAGV(2);
  for (int I = 3; I <= NPTXM1; ++I) {
    SRCLIN(I, 2) -= VISREF / d * CVDXU(I);
    COEFS(I, 2) = 0.0F;
  }
  d = YSTAGV(NPTY) - YNODE(NPTYM1);
  for (int I = 3; I <= NPTXM1; ++I) {
    float D = VISREF / d * CVDXU(I);
    SRCLIN(I, NPTYM1) -= D;
    SRCCON(I, NPTYM1) += D * UTOP;
    COEFN(I, NPTYM1) = 0.0F;
  }
  if (SCHEME != Convection::Hybrid) {
    // The shear on the bottom wall and the lid, to second order: the difference to the
    // one-sided shear above, from the current field.
    const float b1 = YNODE(2) - YSTAGV(2), b2 = YNODE(3) - YSTAGV(2);
    const float t1 = YSTAGV(NPTY) - YNODE(NPTYM1), t2 = YSTAGV(NPTY) - YNODE(NPTY - 2);
    for (int I = 3; I <= NPTXM1; ++I) {
      SRCCON(I, 2) -= VISREF * CVDXU(I) * wallGradientCorrection(UVEL(I, 2), UVEL(I, 3), b1, b2);
      SRCCON(I, NPTYM1) -= VISREF * CVDXU(I) *
                           wallGradientCorrection(UVEL(I, NPTYM1) - UTOP, UVEL(I, NPTY - 2) - UTOP, t1, t2);
    }
  }
  for (int J = 2; J <= NPTYM1; ++J) {
    UVEL(2, J) = 0.0F;
    UVEL(NPTX, J) = 0.0F;
    COEFW(3, J) = 0.0F;
    COEFE(NPTXM1, J) = 0.0F;
  }
}

void MODV(FlowCase& /*c*/) {
  float d = XSTAGU(NPTX) - XNODE(NPTXM1);
  for (int J = 3; J <= NPTYM1; ++J) {
    SRCLIN(NPTXM1, J) -= VISREF / d * CVDYV(J);
    COEFE(NPTXM1, J) = 0.0F;
  }
  d = XNODE(2) - XSTAGU(2);
  for (int J = 3; J <= NPTYM1; ++J) {
    SRCLIN(2, J) -= VISREF / d * CVDYV(J);
    COEFW(2, J) = 0.0F;
  }
  if (SCHEME != Convection::Hybrid) {
    // The shear on the side walls to second order, as for U.
    const float w1 = XNODE(2) - XSTAGU(2), w2 = XNODE(3) - XSTAGU(2);
    const float e1 = XSTAGU(NPTX) - XNODE(NPTXM1), e2 = XSTAGU(NPTX) - XNODE(NPTX - 2);
    for (int J = 3; J <= NPTYM1; ++J) {
      SRCCON(2, J) -= VISREF * CVDYV(J) * wallGradientCorrection(VVEL(2, J), VVEL(3, J), w1, w2);
      SRCCON(NPTXM1, J) -= VISREF * CVDYV(J) * wallGradientCorrection(VVEL(NPTXM1, J), VVEL(NPTX - 2, J), e1, e2);
    }
  }
  for (int I = 2; I <= NPTXM1; ++I) {
    VVEL(I, 2) = 0.0F;
    VVEL(I, NPTY) = 0.0F;
    COEFS(I, 3) = 0.0F;
    COEFN(I, NPTYM1) = 0.0F;
  }
  float RI = GRNUM / (RENUM * RENUM);
  for (int I = 2; I <= NPTXM1; ++I) {
    for (int J = 3; J <= NPTYM1; ++J) {
      float T = 0.5F * (TEMP(I, J - 1) + TEMP(I, J));
      float VOL = RADV(J) * CVDX(I) * CVDYV(J);
      SRCCON(I, J) += RI * T * VOL;
    }
  }
}

void MODP(FlowCase& /*c*/) {}

void MODT(FlowCase& /*c*/) {
  for (int I = 2; I <= NPTXM1; ++I) {
    float D = DIFT(I, NPTYM1) * CVDX(I) * RADV(NPTY) / (YSTAGV(NPTY) - YNODE(NPTYM1));
    SRCCON(I, NPTYM1) += D * TTOP;
    SRCLIN(I, NPTYM1) -= D;
    COEFN(I, NPTYM1) = 0.0F;
  }
  for (int J = 2; J <= NPTYM1; ++J) {
    COEFE(NPTXM1, J) = 0.0F;
    COEFW(2, J) = 0.0F;
  }
  for (int I = 2; I <= NPTXM1; ++I) {
    float D = DIFT(I, 2) * CVDX(I) * RADV(2) / (YNODE(2) - YSTAGV(2));
    SRCCON(I, 2) += D * TBOT;
    SRCLIN(I, 2) -= D;
    COEFS(I, 2) = 0.0F;
  }
}

}  // namespace kav
