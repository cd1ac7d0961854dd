#pragma once

#include "core/flowcasefwd.hpp"

namespace kav {

// Derives every cell size, face position and radius of the staggered grid from
// XNODE, YNODE, NPTX, NPTY and AXISYM.
template <class R>
void GEOM(BasicFlowCase<R>& c);

}  // namespace kav
