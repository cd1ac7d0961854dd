#include "graphics/profil.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/flowstate.hpp"
#include "graphics/plotdev.hpp"
#include "graphics/plotframe.hpp"

namespace kav {
namespace {

// The node column whose interval holds x, which lies within the interior nodes: the
// last I in 2..NPTX - 1 with XNODE(I) <= x <= XNODE(I + 1).
int stationColumn(float x) {
  int found = 2;
  for (int I = 2; I <= NPTX - 1; ++I) {
    if (XNODE(I) <= x && x <= XNODE(I + 1)) found = I;
  }
  return found;
}

}  // namespace

void PROFIL(const Field& F, const Line& XST, int NST, std::string_view TITLE) {
  NST = std::clamp(NST, 0, NMAX);
  float BOXW = 0, BOXH = 0;
  PLTBOX(BOXW, BOXH);  // proportional axes do not apply here
  const float XMIN = (XNODE(1) + XNODE(2)) / 2, XMAX = (XNODE(NPTX - 1) + XNODE(NPTX)) / 2;
  const float YMIN = (YNODE(1) + YNODE(2)) / 2, YMAX = (YNODE(NPTY - 1) + YNODE(NPTY)) / 2;
  const float SX = BOXW / (XMAX - XMIN), SY = BOXH / (YMAX - YMIN);

  // A station outside the interior nodes (between a wall and its nearest node) has no
  // pair of columns around it: it moves to the nearest interior node column.
  Line XS;
  std::vector<int> IST(static_cast<std::size_t>(NMAX));
  for (int K = 1; K <= NST; ++K) {
    XS(K) = std::clamp(XST(K), XNODE(2), XNODE(NPTX - 1));
    IST[K - 1] = stationColumn(XS(K));
  }
  float FMIN = NST > 0 ? F(IST[0], 2) : 0, FMAX = FMIN;
  for (int K = 1; K <= NST; ++K) {
    for (int J = 2; J <= NPTY - 1; ++J) {
      FMIN = std::min(FMIN, F(IST[K - 1], J));
      FMAX = std::max(FMAX, F(IST[K - 1], J));
    }
  }
  const float FRANGE = 1.1F * (std::fabs(FMIN) + std::fabs(FMAX));
  Line YLOC, XPRO;
  for (int J = 2; J <= NPTY - 1; ++J) YLOC(J) = YNODE(J);
  YLOC(NPTY) = YMAX;

  GSTART(0, 1, 0);
  int NROWS = 0;
  SYSINFO(NROWS);
  GPEN(1.0F, 1.5F, -3);
  GPEN(0, 0, 3);
  GCOLOR(ICOLFR);
  AXES(0, 0, XMIN, YMIN, XMAX, YMAX, BOXW, BOXH, true);
  GCOLOR(ICOLTL);
  std::string title(TITLE);
  title.erase(title.find_last_not_of(' ') + 1);
  GCELLTXT(2, 3, title + " PROFILES");

  auto pen = [&](float x, float y, int code) { GPEN((x - XMIN) * SX, (y - YMIN) * SY, code); };
  const float divisor = static_cast<float>(std::max(2 * NST, 8)) * FRANGE;
  for (int K = 1; K <= NST; ++K) {
    const int I = IST[K - 1];
    // A field without variation along the stations has no amplitude to scale: its
    // curves lie on the station lines.
    for (int J = 2; J <= NPTY - 1; ++J) {
      XPRO(J) = XS(K);
      if (FMAX != FMIN) {
        const float FR = (XS(K) - XNODE(I)) / (XNODE(I + 1) - XNODE(I));
        const float FS = F(I, J) + FR * (F(I + 1, J) - F(I, J));
        XPRO(J) = XS(K) + FS * VSCALE * XNODE(NPTX) / divisor;
      }
    }
    XPRO(NPTY) = XS(K);  // back on the station line at the top wall
    GCOLOR(ICOLFR);
    pen(XS(K), YLOC(NPTY), 3);
    pen(XS(K), 0, 2);
    GCOLOR(ICOLPF);
    pen(XPRO(2), YLOC(2), 3);
    for (int J = 3; J <= NPTY; ++J) pen(XPRO(J), YLOC(J), 2);
  }

  GCOLOR(ICOLTL);
  GCELLTXT(NROWS - 1, 45, "Strike Any Key to Continue ...");
  GWAITKEY();
  GPEN(-1.0F, -1.5F, -3);
  GPEN(0, 0, 999);
}

}  // namespace kav
