#pragma once
// The numbers a cavity study compares, computed from the current fields after a solve:
// the velocities at the nodes, centre-line profiles, the stream function and vorticity,
// and the extremes, eddies, wall Nusselt numbers and mass imbalance of the summary. The
// writers of files/ and the pictures read them; nothing here runs inside the iteration
// loop.
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"
#include "core/walls.hpp"

namespace kav {

// u and v interpolated linearly from the staggered faces to node (I, J): uAtNode for
// I = 2..NPTX-1 (J = 1 and NPTY give the bottom's and the lid's values), vAtNode for
// J = 2..NPTY-1 (I = 1 and NPTX give the side walls').
float uAtNode(const FlowCase& c, int I, int J);
float vAtNode(const FlowCase& c, int I, int J);

// One velocity component along a centre line: n points from wall to wall, the walls'
// values first and last, the interior nodes between.
struct CentreLine {
  int n = 0;
  Line pos;  // y for u(y) at x = L/2, x for v(x) at y = H/2
  Line val;
};

// u(y) on the vertical centre line x = LBOX/2 and v(x) on the horizontal one y = HBOX/2,
// each interpolated linearly between the two staggered faces on either side of the line.
CentreLine uCentreLine(const FlowCase& c);
CentreLine vCentreLine(const FlowCase& c);

// The face K with FACE(K) <= x <= FACE(K + 1) among K = 2..N-1, and the fraction f of
// the way from the one to the other.
void bracket(const Line& FACE, int N, float x, int& K, float& f);

// The heat a wall that holds its temperature lets into the fluid at each of its cells,
// as the energy equation puts it through the wall face (the held value at the wall, the
// first node inside): DIFT / DIFREF A (T_wall - T_node) / gap, with the face's area A
// and the cell's place along the wall (x on the south and north walls, y on the west and
// east ones), from the wall's start; D is the distance to the facing wall.
struct WallHeat {
  float D = 0.0F;
  int n = 0;
  Line flux, area, at;
};
WallHeat wallHeat(const FlowCase& c, Wall Walls::*side);

// The largest |line - published value| over the stations of profile (its points, each
// {s, value}) between the walls, the wall values left out, line interpolated linearly
// between its points.
template <class Profile>
float largestDeviation(const CentreLine& line, const Profile& profile) {
  float worst = 0.0F;
  for (const auto& q : profile.points) {
    if (q.s <= 0.0F || q.s >= 1.0F) continue;
    int K = 1;
    while (K < line.n - 1 && line.pos(K + 1) < q.s) ++K;
    const float f = (q.s - line.pos(K)) / (line.pos(K + 1) - line.pos(K));
    worst = std::max(worst, std::fabs((1.0F - f) * line.val(K) + f * line.val(K + 1) - q.value));
  }
  return worst;
}

// Stream function and vorticity at the scalar nodes, interior nodes I, J = 2..N-1.
// psi is the mean of the node's four cell corners of cornerStreamFunction (the stream
// function of the summary and the report pictures); vorticity dv/dx - du/dy by central
// differences of the node velocities, the wall values taken at the walls. Both are made at
// the grid's size, 0 on the outer nodes.
void nodeStreamAndVorticity(const FlowCase& c, Field& psi, Field& vort);

// The vorticity dv/dx - du/dy at the cell corners (XSTAGU(I), YSTAGV(J)), I = 2..NPTX and
// J = 2..NPTY, the walls included, from the faces on either side with the outer nodes'
// values on the walls (one-sided there), into w at the grid's size: the report
// pictures' vorticity, and the screen's contours of it.
void cornerVorticity(const FlowCase& c, Field& w);

struct Extremum {
  float value = 0.0F;
  float x = 0.0F;
  float y = 0.0F;
};

// With the lid moving in -x (UTOP < 0), every quantity is that of the flow's mirror
// image x -> L - x, whose lid moves in +x: psi and u change sign, the bottom eddies
// change corners, the x positions go to L - x.
struct CavityQuantities {
  Extremum psiMin;                     // the primary vortex
  std::optional<Extremum> psiBL, psiBR;  // secondary eddies in the bottom corners, none on a quarter's edge
  float uMin = 0.0F, uMinY = 0.0F;     // on x = L/2
  float vMax = 0.0F, vMaxX = 0.0F, vMin = 0.0F, vMinX = 0.0F;  // on y = H/2
  std::optional<float> nuLid, nuBottom;  // energy equation on, the lid and the bottom held apart
  float massImbalanceMax = 0.0F;       // largest |net outflow| of one scalar cell
};

CavityQuantities cavityQuantities(const FlowCase& c);

// Whether every value of the flow fields (velocities, pressure, temperature, density,
// conductivity) at every node is finite: the quantities of a field that is not are no
// results.
bool finiteFlow(const FlowCase& c);

}  // namespace kav
