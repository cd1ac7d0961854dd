/*
 * Converts between zoom corners in coordinates and node indices, keeping both within the grid's
 * interior. ZOOMSET stores the indices, and ZOOMNOW fits them to the current grid without altering
 * the stored window.
 */
#include "views/zoomwindow.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kav {

void NODEFIND(const CaseView& C, float X, float Y, int& I, int& J, int MODE) {
  I = J = 2;
  float best = 1.0E30F;
  for (int IP = 2; IP <= C.NPTX - 1; ++IP) {
    for (int JP = 2; JP <= C.NPTY - 1; ++JP) {
      const float DX = X - C.XNODE(IP), DY = Y - C.YNODE(JP);
      const float d = std::sqrt(DX * DX + DY * DY);
      if (d <= best) {
        best = d;
        I = IP;
        J = JP;
      }
    }
  }
  if (MODE == 1) {
    // One step outward widens the window around the typed corner: nearest column 5 becomes 4,
    // while 2 stays 2.
    I = std::max(I - 1, 2);
    J = std::max(J - 1, 2);
  } else if (MODE == 2) {
    I = std::min(I + 1, C.NPTX - 1);
    J = std::min(J + 1, C.NPTY - 1);
  }
}

void ZOOMINIT(const CaseView& C, PlotWin& W) {
  W.IWIN1 = 2;
  W.IWIN2 = C.NPTX - 1;
  W.JWIN1 = 2;
  W.JWIN2 = C.NPTY - 1;
  W.XWIN1 = C.XNODE(2);
  W.XWIN2 = C.XNODE(C.NPTX - 1);
  W.YWIN1 = C.YNODE(2);
  W.YWIN2 = C.YNODE(C.NPTY - 1);
}

void ZOOMSET(const CaseView& C, PlotWin& W) {
  if (W.XWIN2 < W.XWIN1) std::swap(W.XWIN1, W.XWIN2);
  if (W.YWIN2 < W.YWIN1) std::swap(W.YWIN1, W.YWIN2);
  NODEFIND(C, W.XWIN1, W.YWIN1, W.IWIN1, W.JWIN1, 1);
  NODEFIND(C, W.XWIN2, W.YWIN2, W.IWIN2, W.JWIN2, 2);
}

void ZOOMNOW(const CaseView& C, const PlotWin& W, int& I1, int& J1, int& I2, int& J2) {
  // The inner max keeps the upper bound from falling below 2, as std::clamp requires. A stored
  // column 47 on a grid with NPTX 20 becomes 19.
  I1 = std::clamp(W.IWIN1, 2, std::max(C.NPTX - 1, 2));
  I2 = std::clamp(W.IWIN2, 2, std::max(C.NPTX - 1, 2));
  J1 = std::clamp(W.JWIN1, 2, std::max(C.NPTY - 1, 2));
  J2 = std::clamp(W.JWIN2, 2, std::max(C.NPTY - 1, 2));
}

}  // namespace kav
