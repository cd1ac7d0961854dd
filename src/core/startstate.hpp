#pragma once
#include "core/casehooks.hpp"

namespace kav {

// The state a solve starts from: when FRESH, the fields and properties of a new run;
// then the geometry, the case's initial and boundary conditions and its properties.
template <class R>
void STARTSTATE(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks);

}  // namespace kav
