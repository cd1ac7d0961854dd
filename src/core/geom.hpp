#pragma once

namespace kav {

// Derives every cell size, face position and radius of the staggered grid from
// XNODE, YNODE, NPTX, NPTY and AXISYM.
void GEOM();

}  // namespace kav
