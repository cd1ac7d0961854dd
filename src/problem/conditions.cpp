#include "problem/conditions.hpp"

#include <cmath>

#include "core/flowstate.hpp"
#include "core/wallterms.hpp"

namespace kav {

Walls problemWalls(const CasePar& p) {
  Walls w;
  w.north = {p.UTOP, Thermal::Temperature, p.TTOP};
  w.south = {0.0F, Thermal::Temperature, p.TBOT};
  return w;
}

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
  // The lid's speed, whichever way it moves.
  c.RNORMM = std::fabs(c.UTOP) * c.LBOX;
  c.RNORMU = c.UTOP * c.UTOP * c.LBOX;
  c.RNORMV = c.RNORMU;
  c.RNORMT = 1.0F;
}

template <class R>
void PROPS(BasicFlowCase<R>& /*c*/) {}

template <class R>
void MODU(BasicFlowCase<R>& /*c*/) {}

template <class R>
void MODV(BasicFlowCase<R>& c) {
  R RI = BUOYANCY(c);
  for (int I = 2; I <= c.NPTXM1; ++I) {
    for (int J = 3; J <= c.NPTYM1; ++J) {
      R T = 0.5F * (c.TEMP(I, J - 1) + c.TEMP(I, J));
      R VOL = c.RADV(J) * c.CVDX(I) * c.CVDYV(J);
      c.SRCCON(I, J) += RI * T * VOL;
    }
  }
}

template <class R>
R BUOYANCY(const BasicFlowCase<R>& c) {
  return c.GRNUM / (c.RENUM * c.RENUM);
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
