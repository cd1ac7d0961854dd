#include "core/heatedwalls.hpp"

#include <algorithm>

#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "core/streamfunction.hpp"

namespace kav {
namespace {

using WallOf = Wall Walls::*;

std::optional<float> meanHeatIn(const WallHeat& w) {
  float flux = 0.0F, area = 0.0F;
  for (int k = 1; k <= w.n; ++k) {
    flux += w.flux(k);
    area += w.area(k);
  }
  if (area <= 0.0F) return std::nullopt;
  return flux / area;
}

constexpr WallOf kSides[] = {&Walls::north, &Walls::south, &Walls::west, &Walls::east};

}  // namespace

std::optional<HeatedWalls> heatedWalls(const FlowCase& c) {
  const float dT = heldSpread(c.WALLS);
  if (!c.INCALT || dT <= 0.0F) return std::nullopt;
  WallOf hot = nullptr, cold = nullptr;
  for (WallOf side : kSides) {
    const Wall& w = c.WALLS.*side;
    if (w.thermal != Thermal::Temperature) continue;
    if (!hot || w.value > (c.WALLS.*hot).value) hot = side;
    if (!cold || w.value < (c.WALLS.*cold).value) cold = side;
  }
  const WallHeat h = wallHeat(c, hot), k = wallHeat(c, cold);
  const std::optional<float> in = meanHeatIn(h), out = meanHeatIn(k);
  if (!in || !out) return std::nullopt;
  HeatedWalls r{hot, cold, h.D / dT * *in, -k.D / dT * *out, {}, {}};
  for (int n = 1; n <= h.n; ++n) {
    const float nu = h.D / dT * (h.flux(n) / h.area(n));
    if (n == 1 || nu > r.nuHotMax.value) r.nuHotMax = {nu, h.at(n)};
    if (n == 1 || nu < r.nuHotMin.value) r.nuHotMin = {nu, h.at(n)};
  }
  return r;
}

AlongWall largestCentreU(const FlowCase& c) {
  const CentreLine u = uCentreLine(c);
  AlongWall m{u.val(2), u.pos(2)};
  for (int k = 3; k < u.n; ++k)
    if (u.val(k) > m.value) m = {u.val(k), u.pos(k)};
  return m;
}

float centrePsi(const FlowCase& c) {
  Field psi(c.STRFN.rows(), c.STRFN.cols());
  cornerStreamFunction(c, psi);
  // The corners around the centre, and how far along from the lower ones it is.
  int I = 2, J = 2;
  float fx = 0.0F, fy = 0.0F;
  bracket(c.XSTAGU, c.NPTX, 0.5F * c.LBOX, I, fx);
  bracket(c.YSTAGV, c.NPTY, 0.5F * c.HBOX, J, fy);
  return (1.0F - fy) * ((1.0F - fx) * psi(I, J) + fx * psi(I + 1, J)) +
         fy * ((1.0F - fx) * psi(I, J + 1) + fx * psi(I + 1, J + 1));
}

bool sideHeatedSquare(const FlowCase& c) {
  const Walls& w = c.WALLS;
  auto insulated = [](const Wall& x) { return x.thermal == Thermal::HeatFlux && x.value == 0.0F; };
  return !c.AXISYM && c.LBOX == c.HBOX && !anyWallMoves(w) && c.INCALT && c.PRANDL == 0.71F && c.GRAVX == 0.0F &&
         c.GRAVY == -1.0F && w.west.thermal == Thermal::Temperature && w.east.thermal == Thermal::Temperature &&
         w.west.value > w.east.value && insulated(w.north) && insulated(w.south);
}

}  // namespace kav
