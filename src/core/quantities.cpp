#include "core/quantities.hpp"

#include <algorithm>
#include <cmath>

#include "core/assembly.hpp"
#include "core/flowstate.hpp"
#include "core/streamfunction.hpp"

namespace kav {
namespace {

// Where row or column K of a field lies: the outer rows hold the wall values, so they
// sit on the wall rather than at the mirrored outer node.
float xAt(const FlowCase& c, int I) { return I == 1 ? c.XSTAGU(2) : I == c.NPTX ? c.XSTAGU(c.NPTX) : c.XNODE(I); }
float yAt(const FlowCase& c, int J) { return J == 1 ? c.YSTAGV(2) : J == c.NPTY ? c.YSTAGV(c.NPTY) : c.YNODE(J); }


// F along the centre line: the vertical one (columns: F on the x faces, from the bottom
// up) or the horizontal one (F on the y faces, from the west wall on), interpolated
// between the two faces on either side of the line.
CentreLine acrossCentre(const FlowCase& c, const Field& F, bool columns) {
  int K = 2;
  float f = 0.0F;
  if (columns) {
    bracket(c.XSTAGU, c.NPTX, 0.5F * c.LBOX, K, f);
  } else {
    bracket(c.YSTAGV, c.NPTY, 0.5F * c.HBOX, K, f);
  }
  const int points = columns ? c.NPTY : c.NPTX;
  CentreLine line{0, Line(points), Line(points)};
  for (int M = 1; M <= points; ++M) {
    ++line.n;
    line.pos(line.n) = columns ? yAt(c, M) : xAt(c, M);
    line.val(line.n) = columns ? (1.0F - f) * F(K, M) + f * F(K + 1, M) : (1.0F - f) * F(M, K) + f * F(M, K + 1);
  }
  return line;
}

// The stream function at the cell corners (XSTAGU(I), YSTAGV(J)), I = 2..NPTX and
// J = 2..NPTY, in an array of the case's size.
Field cornerPsi(const FlowCase& c) {
  Field psi(c.STRFN.rows(), c.STRFN.cols());
  cornerStreamFunction(c, psi);
  return psi;
}

// A node's stream function below this share of the primary vortex is rounding left
// over from summing the column fluxes, not an eddy.
constexpr float kEddyFloor = 1.0E-6F;

// With the lid moving in -x the flow is the mirror image x -> L - x of one with the lid
// in +x, and the quantities are those of that image, so that they compare with the
// published ones and with a run of the lid in +x: in the image u and the stream
// function change sign, v keeps its sign, and every x goes to L - x.
struct Mirror {
  bool on;
  float L;
  float sign() const { return on ? -1.0F : 1.0F; }
  float x(float x) const { return on ? L - x : x; }
  std::optional<Extremum> of(std::optional<Extremum> e) const {
    if (e) e->x = x(e->x);
    return e;
  }
};

// The largest of sign times the stream function among the corners left (or right) of
// x = L/2 below y = H/2, above the floor: an eddy's centre, unless it lies on the
// quarter's edge next to a centre line, where the largest value belongs to a flow that
// reaches beyond the quarter (an eddy centred in the next quarter is not a second one).
std::optional<Extremum> bottomEddy(const FlowCase& c, const Field& psi, bool left, float sign, float floor) {
  std::optional<Extremum> best;
  int bestI = 0, bestJ = 0, edgeI = 0, edgeJ = 0;
  for (int I = 2; I <= c.NPTX; ++I) {
    const float x = c.XSTAGU(I);
    if (left ? x >= 0.5F * c.LBOX : x <= 0.5F * c.LBOX) continue;
    if (left || edgeI == 0) edgeI = I;  // the quarter's column next to x = L/2
    for (int J = 2; J <= c.NPTY; ++J) {
      const float y = c.YSTAGV(J);
      if (y >= 0.5F * c.HBOX) break;
      edgeJ = std::max(edgeJ, J);  // its row next to y = H/2
      const float p = sign * psi(I, J);
      if (p > floor && (!best || p > best->value)) {
        best = Extremum{p, x, y};
        bestI = I;
        bestJ = J;
      }
    }
  }
  if (best && (bestI == edgeI || bestJ == edgeJ)) return std::nullopt;
  return best;
}

// Mean Nusselt number of the lid or the bottom: HBOX / (TTOP - TBOT) times the mean heat
// into the fluid at the lid, out of it at the bottom. None when the wall has no area
// (the axis).
std::optional<float> wallNusselt(const FlowCase& c, bool lid) {
  const WallHeat w = wallHeat(c, lid ? &Walls::north : &Walls::south);
  float flux = 0.0F;
  float area = 0.0F;
  for (int k = 1; k <= w.n; ++k) {
    flux += lid ? w.flux(k) : -w.flux(k);
    area += w.area(k);
  }
  if (area <= 0.0F) return std::nullopt;
  return c.HBOX / (c.TTOP - c.TBOT) * flux / area;
}

}  // namespace

float uAtNode(const FlowCase& c, int I, int J) {
  float fx = (c.XNODE(I) - c.XNODE(I - 1)) / (c.XNODE(I + 1) - c.XNODE(I - 1));
  return (1.0F - fx) * c.UVEL(I, J) + fx * c.UVEL(I + 1, J);
}
float vAtNode(const FlowCase& c, int I, int J) {
  float fy = (c.YNODE(J) - c.YNODE(J - 1)) / (c.YNODE(J + 1) - c.YNODE(J - 1));
  return (1.0F - fy) * c.VVEL(I, J) + fy * c.VVEL(I, J + 1);
}

void bracket(const Line& FACE, int N, float x, int& K, float& f) {
  K = 2;
  while (K < N - 1 && FACE(K + 1) < x) ++K;
  f = (x - FACE(K)) / (FACE(K + 1) - FACE(K));
}

WallHeat wallHeat(const FlowCase& c, Wall Walls::*side) {
  const bool north = side == &Walls::north, south = side == &Walls::south, west = side == &Walls::west;
  const bool across = north || south;  // a wall along x
  const int last = across ? c.NPTXM1 : c.NPTYM1;
  WallHeat w{across ? c.HBOX : c.LBOX, 0, Line(last), Line(last), Line(last)};
  const float gap = north   ? c.YSTAGV(c.NPTY) - c.YNODE(c.NPTYM1)
                    : south ? c.YNODE(2) - c.YSTAGV(2)
                    : west  ? c.XNODE(2) - c.XSTAGU(2)
                            : c.XSTAGU(c.NPTX) - c.XNODE(c.NPTXM1);
  const float DIFREF = c.VISREF / c.PRANDL;
  const float held = (c.WALLS.*side).value;
  for (int k = 2; k <= last; ++k) {
    const int I = across ? k : west ? 2 : c.NPTXM1;
    const int J = across ? (north ? c.NPTYM1 : 2) : k;
    const float A = across ? (north ? c.RADV(c.NPTY) : c.RADV(2)) * c.CVDX(I) : c.RADN(J) * c.CVDY(J);
    ++w.n;
    w.flux(w.n) = c.DIFT(I, J) / DIFREF * A * (held - c.TEMP(I, J)) / gap;
    w.area(w.n) = A;
    w.at(w.n) = across ? c.XNODE(I) : c.YNODE(J);
  }
  return w;
}

CentreLine uCentreLine(const FlowCase& c) { return acrossCentre(c, c.UVEL, true); }
CentreLine vCentreLine(const FlowCase& c) { return acrossCentre(c, c.VVEL, false); }

void nodeStreamAndVorticity(const FlowCase& c, Field& psi, Field& vort) {
  const Field corner = cornerPsi(c);
  psi = Field(c.NPTX, c.NPTY);
  vort = Field(c.NPTX, c.NPTY);
  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 2; I <= c.NPTXM1; ++I) {
      psi(I, J) = 0.25F * (corner(I, J) + corner(I + 1, J) + corner(I, J + 1) + corner(I + 1, J + 1));
      const float dvdx = (vAtNode(c, I + 1, J) - vAtNode(c, I - 1, J)) / (xAt(c, I + 1) - xAt(c, I - 1));
      const float dudy = (uAtNode(c, I, J + 1) - uAtNode(c, I, J - 1)) / (yAt(c, J + 1) - yAt(c, J - 1));
      vort(I, J) = dvdx - dudy;
    }
  }
}

void cornerVorticity(const FlowCase& c, Field& w) {
  // The node positions with the outer nodes on the walls, where their values lie.
  auto onWalls = [](const Line& NODE, int N, float wall, int K) { return K == 1 ? 0.0F : K == N ? wall : NODE(K); };
  w = Field(c.NPTX, c.NPTY);
  for (int J = 2; J <= c.NPTY; ++J) {
    for (int I = 2; I <= c.NPTX; ++I) {
      const float dvdx = (c.VVEL(I, J) - c.VVEL(I - 1, J)) /
                         (onWalls(c.XNODE, c.NPTX, c.XSTAGU(c.NPTX), I) - onWalls(c.XNODE, c.NPTX, c.XSTAGU(c.NPTX), I - 1));
      const float dudy = (c.UVEL(I, J) - c.UVEL(I, J - 1)) /
                         (onWalls(c.YNODE, c.NPTY, c.YSTAGV(c.NPTY), J) - onWalls(c.YNODE, c.NPTY, c.YSTAGV(c.NPTY), J - 1));
      w(I, J) = dvdx - dudy;
    }
  }
}

bool finiteFlow(const FlowCase& c) {
  for (const Field* F : {&c.UVEL, &c.VVEL, &c.PRESS, &c.TEMP, &c.DENS, &c.DIFT})
    for (int J = 1; J <= c.NPTY; ++J)
      for (int I = 1; I <= c.NPTX; ++I)
        if (!std::isfinite((*F)(I, J))) return false;
  return true;
}

CavityQuantities cavityQuantities(const FlowCase& c) {
  CavityQuantities q;
  const Mirror m{c.UTOP < 0.0F, c.LBOX};
  const float s = m.sign();
  const Field psi = cornerPsi(c);
  q.psiMin = Extremum{s * psi(2, 2), m.x(c.XSTAGU(2)), c.YSTAGV(2)};
  for (int J = 2; J <= c.NPTY; ++J)
    for (int I = 2; I <= c.NPTX; ++I)
      if (s * psi(I, J) < q.psiMin.value) q.psiMin = Extremum{s * psi(I, J), m.x(c.XSTAGU(I)), c.YSTAGV(J)};
  const float floor = kEddyFloor * std::fabs(q.psiMin.value);
  // The image's bottom-left corner is the flow's bottom-right one.
  q.psiBL = m.of(bottomEddy(c, psi, !m.on, s, floor));
  q.psiBR = m.of(bottomEddy(c, psi, m.on, s, floor));

  const CentreLine u = uCentreLine(c);
  q.uMin = s * u.val(2);
  q.uMinY = u.pos(2);
  for (int k = 2; k < u.n; ++k) {
    if (s * u.val(k) < q.uMin) {
      q.uMin = s * u.val(k);
      q.uMinY = u.pos(k);
    }
  }
  const CentreLine v = vCentreLine(c);
  q.vMax = q.vMin = v.val(2);
  q.vMaxX = q.vMinX = m.x(v.pos(2));
  for (int k = 2; k < v.n; ++k) {
    if (v.val(k) > q.vMax) {
      q.vMax = v.val(k);
      q.vMaxX = m.x(v.pos(k));
    }
    if (v.val(k) < q.vMin) {
      q.vMin = v.val(k);
      q.vMinX = m.x(v.pos(k));
    }
  }

  if (c.INCALT && c.TTOP != c.TBOT && c.WALLS.north.thermal == Thermal::Temperature &&
      c.WALLS.south.thermal == Thermal::Temperature) {
    q.nuLid = wallNusselt(c, true);
    q.nuBottom = wallNusselt(c, false);
  }

  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 2; I <= c.NPTXM1; ++I) {
      const ScalarCell cell = scalarCell(c, I, J);
      float MOUT = cell.DENN * c.VVEL(I, J + 1) * cell.AN - cell.DENSS * c.VVEL(I, J) * cell.AS +
                   cell.DENE * c.UVEL(I + 1, J) * cell.AEW - cell.DENW * c.UVEL(I, J) * cell.AEW;
      if (!c.STEADY) MOUT += (c.DENS(I, J) - c.DENSO(I, J)) * cell.VOL / c.DTSTEP;
      q.massImbalanceMax = std::max(q.massImbalanceMax, std::fabs(MOUT));
    }
  }
  return q;
}

}  // namespace kav
