#include "problem/conditions.hpp"

#include <algorithm>
#include <cmath>

#include "core/flowstate.hpp"
#include "core/walls.hpp"
#include "core/wallterms.hpp"

namespace kav {
namespace {

// The temperature difference of a case with every wall at rest: the span of the walls'
// temperatures, or with none held apart the largest heat flux's q L / alpha (1 when
// there is none either).
template <class R>
R temperatureScale(const BasicFlowCase<R>& c) {
  const R spread = heldSpread(c.WALLS);
  if (spread > 0.0F) return spread;
  const R q = largestHeatFlux(c.WALLS) * c.LBOX / (c.VISREF / c.PRANDL);
  return q > 0.0F ? q : R(1.0F);
}

}  // namespace

template <class R>
void INIT(BasicFlowCase<R>& c) {
  if (c.FRESH) {
    // Inside, the mean of the temperatures the walls hold (0 when none does).
    R sum = 0.0F;
    int held = 0;
    for (const BasicWall<R>* w : {&c.WALLS.north, &c.WALLS.south, &c.WALLS.west, &c.WALLS.east})
      if (w->thermal == Thermal::Temperature) sum = held++ == 0 ? w->value : sum + w->value;
    const R mean = held == 0 ? R(0.0F) : sum / static_cast<R>(held);
    for (int I = 2; I <= c.NPTXM1; ++I)
      for (int J = 2; J <= c.NPTYM1; ++J) c.TEMP(I, J) = mean;
    freshWallValues(c);
  }
  // The residuals' speed: the fastest wall's, whichever way it moves; with every wall at
  // rest the buoyancy's free-fall speed sqrt(g beta dT L) = sqrt(Ra Pr) alpha/L, of the
  // size of the flow's (some 35 alpha/L at Ra 1E5), at least alpha/L.
  // The energy's reference is 1 with a wall moving, and the heat that speed carries over
  // the cavity, U L dT, with none.
  const bool moving = anyWallMoves(c.WALLS);
  const R U = moving ? referenceSpeed(c.WALLS)
                     : std::sqrt(std::max(R(1.0F), c.RANUM * c.PRANDL)) * (c.VISREF / c.PRANDL) / c.LBOX;
  c.RNORMM = U * c.LBOX;
  c.RNORMU = U * U * c.LBOX;
  c.RNORMV = c.RNORMU;
  c.RNORMT = moving ? R(1.0F) : U * c.LBOX * temperatureScale(c);
}

template <class R>
void PROPS(BasicFlowCase<R>& /*c*/) {}

template <class R>
void MODU(BasicFlowCase<R>& c) {
  if (c.GRAVX == 0.0F) return;
  const R B = BUOYANCY(c) * -c.GRAVX;
  for (int J = 2; J <= c.NPTYM1; ++J) {
    for (int I = 3; I <= c.NPTXM1; ++I) {
      R T = 0.5F * (c.TEMP(I - 1, J) + c.TEMP(I, J));
      R VOL = c.RADN(J) * c.CVDXU(I) * c.CVDY(J);
      c.SRCCON(I, J) += B * T * VOL;
    }
  }
}

template <class R>
void MODV(BasicFlowCase<R>& c) {
  if (c.GRAVY == 0.0F) return;
  const R B = BUOYANCY(c) * -c.GRAVY;
  for (int I = 2; I <= c.NPTXM1; ++I) {
    for (int J = 3; J <= c.NPTYM1; ++J) {
      R T = 0.5F * (c.TEMP(I, J - 1) + c.TEMP(I, J));
      R VOL = c.RADV(J) * c.CVDX(I) * c.CVDYV(J);
      c.SRCCON(I, J) += B * T * VOL;
    }
  }
}

// The lift per unit of temperature and volume, along gravity's direction against it (MODU
// and MODV take its parts; exactly all of it along +y as it is unless a case turns
// gravity). With a wall moving it is the Richardson number GRNUM / RENUM^2. With none, the
// velocity scale is alpha / L (the unit of velocity: alpha = LBOX, nu = PRANDL LBOX) and
// the lift Ra nu alpha / (L^3 dT), L = LBOX and dT the span of the walls' temperatures,
// or with none held the largest heat flux's q L / alpha.
template <class R>
R BUOYANCY(const BasicFlowCase<R>& c) {
  if (anyWallMoves(c.WALLS)) return c.GRNUM / (c.RENUM * c.RENUM);
  const R alpha = c.VISREF / c.PRANDL;
  return c.RANUM * c.VISREF * alpha / (c.LBOX * c.LBOX * c.LBOX * temperatureScale(c));
}

template <class R>
void MODP(BasicFlowCase<R>& /*c*/) {}

template <class R>
void MODT(BasicFlowCase<R>& /*c*/) {}

template void INIT(FlowCase&);
template void INIT(FlowCaseD&);
template void PROPS(FlowCase&);
template void PROPS(FlowCaseD&);
template void MODU(FlowCase&);
template void MODU(FlowCaseD&);
template void MODV(FlowCase&);
template void MODV(FlowCaseD&);
template float BUOYANCY(const FlowCase&);
template double BUOYANCY(const FlowCaseD&);
template void MODP(FlowCase&);
template void MODP(FlowCaseD&);
template void MODT(FlowCase&);
template void MODT(FlowCaseD&);

}  // namespace kav
