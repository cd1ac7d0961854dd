#include "core/streamfunction.hpp"

#include "core/flowstate.hpp"

namespace kav {

void CALPSI(const FlowCase& c, Field& psi) {
  float PSIB = 0.0F;
  for (int I = 2; I <= c.NPTX - 1; ++I) {
    float PSI = 0.0F;
    if (I > 2 && !c.AXISYM) {
      PSI = PSIB - (c.XSTAGU(I) - c.XSTAGU(I - 1)) * (c.VVEL(I - 1, 2) + c.VVEL(I - 1, 3)) / 2.0F;
      PSIB = PSI;
    }
    for (int J = 2; J <= c.NPTY - 1; ++J) {
      const float DY = (c.YNODE(J + 1) - c.YNODE(J - 1)) / 2.0F;
      if (c.AXISYM) {
        PSI -= c.UVEL(I, J) * c.YNODE(J) * DY;
      } else {
        PSI += c.UVEL(I, J) * DY;
      }
      psi(I, J) = PSI;
    }
  }
}

void cornerStreamFunction(const FlowCase& c, Field& psi) {
  for (int I = 2; I <= c.NPTX; ++I) {
    float PSI = 0.0F;
    psi(I, 2) = PSI;
    for (int J = 2; J <= c.NPTY - 1; ++J) {
      const float r = c.AXISYM ? c.YNODE(J) : 1.0F;
      PSI += c.UVEL(I, J) * r * (c.YSTAGV(J + 1) - c.YSTAGV(J));
      psi(I, J + 1) = PSI;
    }
  }
}

}  // namespace kav
