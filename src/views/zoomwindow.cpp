#include "views/zoomwindow.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/flowstate.hpp"
#include "views/plotframe.hpp"

namespace kav {

void NODEFIND(float X, float Y, int& I, int& J, int MODE) {
  I = J = 2;
  float best = 1.0E30F;
  for (int IP = 2; IP <= NPTX - 1; ++IP) {
    for (int JP = 2; JP <= NPTY - 1; ++JP) {
      const float DX = X - XNODE(IP), DY = Y - YNODE(JP);
      const float d = std::sqrt(DX * DX + DY * DY);
      if (d <= best) {
        best = d;
        I = IP;
        J = JP;
      }
    }
  }
  if (MODE == 1) {
    I = std::max(I - 1, 2);
    J = std::max(J - 1, 2);
  } else if (MODE == 2) {
    I = std::min(I + 1, NPTX - 1);
    J = std::min(J + 1, NPTY - 1);
  }
}

void ZOOMINIT() {
  IWIN1 = 2;
  IWIN2 = NPTX - 1;
  JWIN1 = 2;
  JWIN2 = NPTY - 1;
  XWIN1 = XNODE(2);
  XWIN2 = XNODE(NPTX - 1);
  YWIN1 = YNODE(2);
  YWIN2 = YNODE(NPTY - 1);
}

void ZOOMSET() {
  if (XWIN2 < XWIN1) std::swap(XWIN1, XWIN2);
  if (YWIN2 < YWIN1) std::swap(YWIN1, YWIN2);
  NODEFIND(XWIN1, YWIN1, IWIN1, JWIN1, 1);
  NODEFIND(XWIN2, YWIN2, IWIN2, JWIN2, 2);
}

void ZOOMNOW(int& I1, int& J1, int& I2, int& J2) {
  I1 = std::clamp(IWIN1, 2, std::max(NPTX - 1, 2));
  I2 = std::clamp(IWIN2, 2, std::max(NPTX - 1, 2));
  J1 = std::clamp(JWIN1, 2, std::max(NPTY - 1, 2));
  J2 = std::clamp(JWIN2, 2, std::max(NPTY - 1, 2));
}

}  // namespace kav
