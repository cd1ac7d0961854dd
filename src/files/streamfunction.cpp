#include "files/streamfunction.hpp"

#include "core/flowstate.hpp"

namespace kav {

void CALPSI() {
  float PSIB = 0.0F;
  for (int I = 2; I <= NPTX - 1; ++I) {
    float PSI = 0.0F;
    if (I > 2 && !AXISYM) {
      PSI = PSIB - (XSTAGU(I) - XSTAGU(I - 1)) * (VVEL(I - 1, 2) + VVEL(I - 1, 3)) / 2.0F;
      PSIB = PSI;
    }
    for (int J = 2; J <= NPTY - 1; ++J) {
      const float DY = (YNODE(J + 1) - YNODE(J - 1)) / 2.0F;
      if (AXISYM) {
        PSI -= UVEL(I, J) * YNODE(J) * DY;
      } else {
        PSI += UVEL(I, J) * DY;
      }
      STRFN(I, J) = PSI;
    }
  }
}

}  // namespace kav
