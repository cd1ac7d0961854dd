#include "views/wallnames.hpp"

#include <algorithm>

namespace kav {

WallLabel wallLabel(const Walls& walls, const Wall& wall) {
  if (wall.thermal == Thermal::HeatFlux)
    return wall.value == 0.0F ? WallLabel::Insulated : wall.value > 0.0F ? WallLabel::HeatIn : WallLabel::HeatOut;
  float low = wall.value, high = wall.value;
  for (const Wall* w : {&walls.north, &walls.south, &walls.west, &walls.east}) {
    if (w->thermal != Thermal::Temperature) continue;
    low = std::min(low, w->value);
    high = std::max(high, w->value);
  }
  if (wall.value == high && high > low) return WallLabel::Hot;
  return wall.value == low ? WallLabel::Cold : WallLabel::Warm;
}

std::string_view wallHeatName(const Walls& walls, const Wall& wall) {
  constexpr std::string_view kNames[] = {"Hot  Wall", "Cold Wall", "Warm Wall", "Insulation", "Heat In", "Heat Out"};
  return kNames[static_cast<int>(wallLabel(walls, wall))];
}

std::string_view wallHeatWords(const Walls& walls, const Wall& wall) {
  constexpr std::string_view kWords[] = {"hot wall",       "cold wall",   "warm wall",
                                         "insulated wall", "heated wall", "cooled wall"};
  return kWords[static_cast<int>(wallLabel(walls, wall))];
}

}  // namespace kav
