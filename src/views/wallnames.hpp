#pragma once
// What the problem's sketches say of a wall's heat.
#include <string_view>

#include "core/walls.hpp"

namespace kav {

// Hot or Cold for a wall holding the highest or the lowest of the temperatures the
// walls hold (Cold when they are all one), Warm for one between; Insulated, HeatIn or
// HeatOut for one letting a heat flux through.
enum class WallLabel { Hot, Cold, Warm, Insulated, HeatIn, HeatOut };
WallLabel wallLabel(const Walls& walls, const Wall& wall);

// The screen sketch's label: "Hot  Wall", "Cold Wall", "Warm Wall", "Insulation",
// "Heat In", "Heat Out".
std::string_view wallHeatName(const Walls& walls, const Wall& wall);
// The report sketch's: "hot wall", ..., "insulated wall", "heated wall", "cooled wall".
std::string_view wallHeatWords(const Walls& walls, const Wall& wall);

}  // namespace kav
