#include "files/cavityresults.hpp"

#include <algorithm>
#include <cmath>

#include "core/assembly.hpp"
#include "core/flowstate.hpp"
#include "files/datafile.hpp"
#include "files/streamfunction.hpp"

namespace kav {
namespace {

// Where row or column K of a field lies: the outer rows hold the wall values, so they
// sit on the wall rather than at the mirrored outer node.
float xAt(int I) { return I == 1 ? XSTAGU(2) : I == NPTX ? XSTAGU(NPTX) : XNODE(I); }
float yAt(int J) { return J == 1 ? YSTAGV(2) : J == NPTY ? YSTAGV(NPTY) : YNODE(J); }

// The face K with FACE(K) <= c <= FACE(K + 1) among K = 2..N-1, and the fraction of the
// way from the one to the other.
void bracket(const Line& FACE, int N, float c, int& K, float& f) {
  K = 2;
  while (K < N - 1 && FACE(K + 1) < c) ++K;
  f = (c - FACE(K)) / (FACE(K + 1) - FACE(K));
}

// F along the centre line: the vertical one (columns: F on the x faces, from the bottom
// up) or the horizontal one (F on the y faces, from the west wall on), interpolated
// between the two faces on either side of the line.
CentreLine acrossCentre(const Field& F, bool columns) {
  int K = 2;
  float f = 0.0F;
  if (columns) {
    bracket(XSTAGU, NPTX, 0.5F * LBOX, K, f);
  } else {
    bracket(YSTAGV, NPTY, 0.5F * HBOX, K, f);
  }
  CentreLine c;
  for (int M = 1; M <= (columns ? NPTY : NPTX); ++M) {
    ++c.n;
    c.pos(c.n) = columns ? yAt(M) : xAt(M);
    c.val(c.n) = columns ? (1.0F - f) * F(K, M) + f * F(K + 1, M) : (1.0F - f) * F(M, K) + f * F(M, K + 1);
  }
  return c;
}

// STRFN(I, J) is the stream function at the cell corner (XSTAGU(I), YSTAGV(J + 1)) for
// I, J = 2..N-1; the walls carry 0. The streamline plot integrates -u r dy when
// axisymmetric; the results take the sign of the planar u dy, so that the lid's
// primary vortex is negative in both geometries.
float psiCorner(int I, int J) {
  if (I < 2 || I > NPTXM1 || J < 2 || J > NPTYM1) return 0.0F;
  return AXISYM ? -STRFN(I, J) : STRFN(I, J);
}

// A node's stream function below this share of the primary vortex is rounding left
// over from summing the column fluxes, not an eddy.
constexpr float kEddyFloor = 1.0E-6F;

// The largest stream function among the corners left (or right) of x = L/2 below y = H/2.
std::optional<Extremum> bottomEddy(bool left, float floor) {
  std::optional<Extremum> best;
  for (int I = 2; I <= NPTXM1; ++I) {
    const float x = XSTAGU(I);
    if (left ? x >= 0.5F * LBOX : x <= 0.5F * LBOX) continue;
    for (int J = 2; J <= NPTYM1; ++J) {
      const float y = YSTAGV(J + 1);
      if (y >= 0.5F * HBOX) break;
      const float psi = psiCorner(I, J);
      if (psi > floor && (!best || psi > best->value)) best = Extremum{psi, x, y};
    }
  }
  return best;
}

// Mean Nusselt number of a wall from the conduction through its cells' wall faces as
// the energy equation discretises it (the wall value at the wall, the first node
// inside): HBOX / (TTOP - TBOT) times the area-weighted mean gradient. None when the
// wall has no area (the axis).
std::optional<float> wallNusselt(bool lid) {
  const int J = lid ? NPTYM1 : 2;
  const float RAD = lid ? RADV(NPTY) : RADV(2);
  const float gap = lid ? YSTAGV(NPTY) - YNODE(NPTYM1) : YNODE(2) - YSTAGV(2);
  const float DIFREF = VISREF / PRANDL;
  float flux = 0.0F;
  float area = 0.0F;
  for (int I = 2; I <= NPTXM1; ++I) {
    const float A = RAD * CVDX(I);
    const float dT = lid ? TTOP - TEMP(I, J) : TEMP(I, J) - TBOT;
    flux += DIFT(I, J) / DIFREF * A * dT / gap;
    area += A;
  }
  if (area <= 0.0F) return std::nullopt;
  return HBOX / (TTOP - TBOT) * flux / area;
}

}  // namespace

CentreLine uCentreLine() { return acrossCentre(UVEL, true); }
CentreLine vCentreLine() { return acrossCentre(VVEL, false); }

void nodeStreamAndVorticity(Field& psi, Field& vort) {
  CALPSI();
  for (int J = 2; J <= NPTYM1; ++J) {
    for (int I = 2; I <= NPTXM1; ++I) {
      psi(I, J) = 0.25F * (psiCorner(I, J) + psiCorner(I + 1, J) + psiCorner(I, J - 1) + psiCorner(I + 1, J - 1));
      const float dvdx = (vAtNode(I + 1, J) - vAtNode(I - 1, J)) / (xAt(I + 1) - xAt(I - 1));
      const float dudy = (uAtNode(I, J + 1) - uAtNode(I, J - 1)) / (yAt(J + 1) - yAt(J - 1));
      vort(I, J) = dvdx - dudy;
    }
  }
}

float largestDeviation(const CentreLine& c, const published::Profile& p) {
  float worst = 0.0F;
  for (const published::Point& q : p.points) {
    if (q.s <= 0.0F || q.s >= 1.0F) continue;
    int K = 1;
    while (K < c.n - 1 && c.pos(K + 1) < q.s) ++K;
    const float f = (q.s - c.pos(K)) / (c.pos(K + 1) - c.pos(K));
    worst = std::max(worst, std::fabs((1.0F - f) * c.val(K) + f * c.val(K + 1) - q.value));
  }
  return worst;
}

CavityQuantities cavityQuantities() {
  CavityQuantities q;
  CALPSI();
  q.psiMin = Extremum{psiCorner(2, 2), XSTAGU(2), YSTAGV(3)};
  for (int J = 2; J <= NPTYM1; ++J)
    for (int I = 2; I <= NPTXM1; ++I)
      if (psiCorner(I, J) < q.psiMin.value) q.psiMin = Extremum{psiCorner(I, J), XSTAGU(I), YSTAGV(J + 1)};
  const float floor = kEddyFloor * std::fabs(q.psiMin.value);
  q.psiBL = bottomEddy(true, floor);
  q.psiBR = bottomEddy(false, floor);

  const CentreLine u = uCentreLine();
  q.uMin = u.val(2);
  q.uMinY = u.pos(2);
  for (int k = 2; k < u.n; ++k) {
    if (u.val(k) < q.uMin) {
      q.uMin = u.val(k);
      q.uMinY = u.pos(k);
    }
  }
  const CentreLine v = vCentreLine();
  q.vMax = q.vMin = v.val(2);
  q.vMaxX = q.vMinX = v.pos(2);
  for (int k = 2; k < v.n; ++k) {
    if (v.val(k) > q.vMax) {
      q.vMax = v.val(k);
      q.vMaxX = v.pos(k);
    }
    if (v.val(k) < q.vMin) {
      q.vMin = v.val(k);
      q.vMinX = v.pos(k);
    }
  }

  if (INCALT && TTOP != TBOT) {
    q.nuLid = wallNusselt(true);
    q.nuBottom = wallNusselt(false);
  }

  for (int J = 2; J <= NPTYM1; ++J) {
    for (int I = 2; I <= NPTXM1; ++I) {
      const ScalarCell c = scalarCell(FLOWCASE, I, J);
      float MOUT = c.DENN * VVEL(I, J + 1) * c.AN - c.DENSS * VVEL(I, J) * c.AS + c.DENE * UVEL(I + 1, J) * c.AEW -
                   c.DENW * UVEL(I, J) * c.AEW;
      if (!STEADY) MOUT += (DENS(I, J) - DENSO(I, J)) * c.VOL / DTSTEP;
      q.massImbalanceMax = std::max(q.massImbalanceMax, std::fabs(MOUT));
    }
  }
  return q;
}

}  // namespace kav
