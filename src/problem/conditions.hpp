#pragma once
// The cavity's physics: its initial fields, residual references, properties, and the
// buoyancy applied to the assembled U and V equations.
#include "core/flowcasefwd.hpp"

namespace kav {

// Each for both precisions (FlowCase and FlowCaseD).
template <class R>
void INIT(BasicFlowCase<R>& c);  // initial fields of a fresh run from its walls; residual references always
template <class R>
void PROPS(BasicFlowCase<R>& c);  // property hook: the properties stay as the driver set them
template <class R>
void MODU(BasicFlowCase<R>& c);  // buoyancy, when gravity has a part along x
template <class R>
void MODV(BasicFlowCase<R>& c);  // buoyancy, when gravity has a part along y
template <class R>
R BUOYANCY(const BasicFlowCase<R>& c);  // the lift per unit T and volume along gravity: MODU's and MODV's
template <class R>
void MODP(BasicFlowCase<R>& c);  // nothing: the pressure correction has no case condition
template <class R>
void MODT(BasicFlowCase<R>& c);  // nothing: the walls are all the energy equation's conditions

}  // namespace kav
