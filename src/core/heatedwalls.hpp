#pragma once
// What the side-heated cavity's benchmarks compare (de Vahl Davis 1983 and those after
// him), for any case: the heat through the hottest and the coldest walls, the local
// extremes on the hot one, the largest u on the vertical centre line and the stream
// function at the centre. All in the case's own units: lengths in m, velocities in the
// velocity scale's (alpha/L with no wall moving), so that a cavity of side 1 held 1 apart
// gives the benchmarks' numbers.
#include <optional>

#include "core/flowcasefwd.hpp"
#include "core/walls.hpp"

namespace kav {

// A local value on a wall and where it is along the wall (y on the west and east walls,
// x on the south and north ones).
struct AlongWall {
  float value = 0.0F;
  float at = 0.0F;
};

struct HeatedWalls {
  Wall Walls::*hot;   // the wall held at the highest temperature
  Wall Walls::*cold;  // and at the lowest
  float nuHot = 0.0F;             // mean Nusselt numbers, heat into the fluid at the hot wall
  float nuCold = 0.0F;            // and out of it at the cold one, both positive
  AlongWall nuHotMax, nuHotMin;   // the local Nusselt number on the hot wall
};

// With the energy equation on and two walls held at different temperatures: the mean
// Nusselt numbers of the hottest and the coldest walls, D / dT times the mean of the
// wall's heat per area (wallHeat: D the distance to the facing wall, dT the span of the
// held temperatures), and the local one at each of the hot wall's cells. None otherwise,
// or when the hot or the cold wall has no area (the axis).
std::optional<HeatedWalls> heatedWalls(const FlowCase& c);

// The largest u on the vertical centre line x = L/2, between the walls, and its y.
AlongWall largestCentreU(const FlowCase& c);

// The stream function of the results at the cavity's centre (L/2, H/2), interpolated
// between the four cell corners around it.
float centrePsi(const FlowCase& c);

// Whether the case is de Vahl Davis's: a square planar cavity at rest, its west wall held
// hotter than its east wall, the others insulated, gravity along -y, Pr 0.71. The
// published velocities, in alpha/L, are then this case's own.
bool sideHeatedSquare(const FlowCase& c);

}  // namespace kav
