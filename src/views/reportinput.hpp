#pragma once
// The case as the report pictures read it: each field sampled with the walls
// at their true positions and the walls' values where the grid holds them.
#include "graphics/reportplots.hpp"
#include "graphics/sampledfield.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

// Besides the variables of the variable menu (kVarU .. kVarVis): the stream function
// and the vorticity, both on the cell corners.
constexpr int kVarPsi = 7, kVarVort = 8;

CavityFrame cavityFrame(const FlowCase& c);
// IVAR from kVarU to kVarVort.
SampledField sampledVariable(const FlowCase& c, int IVAR);
Quantity quantityOf(int IVAR);
SketchInput sketchInput(const FlowCase& c);

}  // namespace kav
