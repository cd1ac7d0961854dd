#include "core/simsol.hpp"

#include <algorithm>
#include <cmath>

#include "core/flowstate.hpp"

namespace kav {
namespace {

// Residual of the current field, limited so products and sums stay in range.
template <class T>
T limitedResidual(const BasicFlowCase<T>& c, const NodeArray2<T>& PHI, int I, int J) {
  T R = c.COEFN(I, J) * PHI(I, J + 1) + c.COEFS(I, J) * PHI(I, J - 1) + c.COEFE(I, J) * PHI(I + 1, J) +
            c.COEFW(I, J) * PHI(I - 1, J) + c.SRCCON(I, J) - c.COEFP(I, J) * PHI(I, J);
  if (std::fabs(R) < 1.0E-34F) R = 1.0E-34F;
  if (std::fabs(R) > 1.0E11F) R = 1.0E11F;
  return R;
}

// Ordering A: factorisation from south to north, correction back from north.
template <class T>
void orderingA(BasicFlowCase<T>& c, int ISTART, int JSTART, int IEND, int JEND, const NodeArray2<T>& PHI, T ALF) {
  NodeArray2<T>& UE = c.SIPWORK.UE;
  NodeArray2<T>& UV = c.SIPWORK.UV;
  NodeArray2<T>& W = c.SIPWORK.W;
  NodeArray2<T>& DEL = c.SIPWORK.DEL;
  NodeArray2<T>& R = c.SIPWORK.R;
  for (int J = JSTART; J <= JEND; ++J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(c, PHI, I, J);
      T B = -c.COEFS(I, J) / (1.0F + ALF * UE(I, J - 1));
      T C = -c.COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      T D = c.COEFP(I, J) + B * (ALF * UE(I, J - 1) - UV(I, J - 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(c.COEFE(I, J) + ALF * B * UE(I, J - 1)) / D;
      UV(I, J) = -(c.COEFN(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J - 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JEND; J >= JSTART; --J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J + 1);
}

// Ordering B: north and south exchange roles.
template <class T>
void orderingB(BasicFlowCase<T>& c, int ISTART, int JSTART, int IEND, int JEND, const NodeArray2<T>& PHI, T ALF) {
  NodeArray2<T>& UE = c.SIPWORK.UE;
  NodeArray2<T>& UV = c.SIPWORK.UV;
  NodeArray2<T>& W = c.SIPWORK.W;
  NodeArray2<T>& DEL = c.SIPWORK.DEL;
  NodeArray2<T>& R = c.SIPWORK.R;
  for (int J = JEND; J >= JSTART; --J) {
    for (int I = ISTART; I <= IEND; ++I) {
      R(I, J) = limitedResidual(c, PHI, I, J);
      T B = -c.COEFN(I, J) / (1.0F + ALF * UE(I, J + 1));
      T C = -c.COEFW(I, J) / (1.0F + ALF * UV(I - 1, J));
      T D = c.COEFP(I, J) + B * (ALF * UE(I, J + 1) - UV(I, J + 1)) + C * (ALF * UV(I - 1, J) - UE(I - 1, J));
      UE(I, J) = -(c.COEFE(I, J) + ALF * B * UE(I, J + 1)) / D;
      UV(I, J) = -(c.COEFS(I, J) + ALF * C * UV(I - 1, J)) / D;
      W(I, J) = (R(I, J) - B * W(I, J + 1) - C * W(I - 1, J)) / D;
    }
  }
  for (int J = JSTART; J <= JEND; ++J)
    for (int I = IEND; I >= ISTART; --I) DEL(I, J) = W(I, J) - UE(I, J) * DEL(I + 1, J) - UV(I, J) * DEL(I, J - 1);
}

}  // namespace

template <class T>
void SIMSOL(BasicFlowCase<T>& c, int ISTART, int JSTART, int IEND, int JEND, NodeArray2<T>& PHI, int LITER) {
  NodeArray2<T>& UE = c.SIPWORK.UE;
  NodeArray2<T>& UV = c.SIPWORK.UV;
  NodeArray2<T>& W = c.SIPWORK.W;
  NodeArray2<T>& DEL = c.SIPWORK.DEL;
  NodeArray2<T>& R = c.SIPWORK.R;
  NodeArray2<T>& AD = c.SIPWORK.AD;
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
    T S1 = 0.0F;
    T S2 = 0.0F;
    for (int J = JSTART; J <= JEND; ++J) {
      for (int I = ISTART; I <= IEND; ++I) {
        AD(I, J) = c.COEFP(I, J) * DEL(I, J) - c.COEFN(I, J) * DEL(I, J + 1) - c.COEFS(I, J) * DEL(I, J - 1) -
                   c.COEFE(I, J) * DEL(I + 1, J) - c.COEFW(I, J) * DEL(I - 1, J);
        S1 += R(I, J) * AD(I, J);
        S2 += AD(I, J) * AD(I, J);
      }
    }
    T OMEGA = (S2 == 0.0F) ? 1.0F : S1 / S2;
    if (OMEGA < 0.0F) {
      // A step against the residual: the parameter goes off for good.
      OMEGA = 0.0F;
      c.SIPALF = 0.0F;
    }
    OMEGA = std::min(OMEGA, T(1.0F));
    for (int J = 1; J <= JEND; ++J)
      for (int I = 1; I <= IEND; ++I) PHI(I, J) += OMEGA * DEL(I, J);
  }
}

template void SIMSOL(FlowCase&, int, int, int, int, Field&, int);
template void SIMSOL(FlowCaseD&, int, int, int, int, NodeArray2<double>&, int);

}  // namespace kav
