#pragma once
// The cavity's physics: its walls, initial fields, residual references, properties, and
// the buoyancy applied to the assembled V equation.

#include "core/caseparams.hpp"
#include "core/flowcasefwd.hpp"
#include "core/walls.hpp"

namespace kav {

// The walls as the problem file gives them: the lid (north) moving at UTOP and held at
// TTOP, the bottom (south) at rest held at TBOT, the side walls at rest and insulated.
Walls problemWalls(const CasePar& p);

// Each for both precisions (FlowCase and FlowCaseD).
template <class R>
void INIT(BasicFlowCase<R>& c);  // initial fields of a fresh run from its walls; residual references always
template <class R>
void PROPS(BasicFlowCase<R>& c);  // property hook: the properties stay as the driver set them
template <class R>
void MODU(BasicFlowCase<R>& c);  // nothing: the walls are all the U equation's conditions
template <class R>
void MODV(BasicFlowCase<R>& c);  // buoyancy
template <class R>
R BUOYANCY(const BasicFlowCase<R>& c);  // the Richardson number: MODV's lift per unit T and volume
template <class R>
void MODP(BasicFlowCase<R>& c);  // nothing: the pressure correction has no case condition
template <class R>
void MODT(BasicFlowCase<R>& c);  // nothing: the walls are all the energy equation's conditions

}  // namespace kav
