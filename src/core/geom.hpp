#pragma once

namespace kav {

struct FlowCase;

// Derives every cell size, face position and radius of the staggered grid from
// XNODE, YNODE, NPTX, NPTY and AXISYM.
void GEOM(FlowCase& c);

}  // namespace kav
