#pragma once
// The four walls of the cavity as data: the velocity of each along itself and what it
// does to the heat. The equations' wall terms read this table and nothing else about
// the walls; a case fills it.
#include <algorithm>
#include <cmath>

namespace kav {

// A wall holds its temperature, or lets a given heat flux through (0: insulated).
enum class Thermal { Temperature, HeatFlux };

template <class R>
struct BasicWall {
  // Along the wall: in +x on the south and north walls, in +y on the west and east ones.
  R velocity = 0.0F;
  Thermal thermal = Thermal::HeatFlux;
  // The temperature held, or the heat flux into the fluid per unit of wall area (the
  // diffusivity DIFT times the temperature gradient into the wall).
  R value = 0.0F;
};

// West and east at XSTAGU(2) and XSTAGU(NPTX), south and north at YSTAGV(2) and
// YSTAGV(NPTY). At the start: four insulated walls at rest.
template <class R>
struct BasicWalls {
  BasicWall<R> west, east, south, north;
};

using Wall = BasicWall<float>;
using Walls = BasicWalls<float>;

template <class R>
bool anyWallMoves(const BasicWalls<R>& w) {
  return w.north.velocity != 0.0F || w.south.velocity != 0.0F || w.west.velocity != 0.0F || w.east.velocity != 0.0F;
}

// The case's velocity scale: the speed of its fastest wall. With every wall at rest it is
// the unit of velocity, which the natural-convection case makes alpha/L.
template <class R>
R referenceSpeed(const BasicWalls<R>& w) {
  R fastest = 0.0F;
  for (const BasicWall<R>* wall : {&w.north, &w.south, &w.west, &w.east})
    fastest = std::max(fastest, std::fabs(wall->velocity));
  return fastest > 0.0F ? fastest : R(1.0F);
}

// The highest less the lowest of the temperatures the walls hold; 0 when fewer than two
// walls hold one, or all hold the same.
template <class R>
R heldSpread(const BasicWalls<R>& w) {
  bool any = false;
  R high = 0.0F, low = 0.0F;
  for (const BasicWall<R>* wall : {&w.north, &w.south, &w.west, &w.east}) {
    if (wall->thermal != Thermal::Temperature) continue;
    high = any ? std::max(high, wall->value) : wall->value;
    low = any ? std::min(low, wall->value) : wall->value;
    any = true;
  }
  return high - low;
}

// The largest heat flux a wall lets through, either way.
template <class R>
R largestHeatFlux(const BasicWalls<R>& w) {
  R q = 0.0F;
  for (const BasicWall<R>* wall : {&w.north, &w.south, &w.west, &w.east})
    if (wall->thermal == Thermal::HeatFlux) q = std::max(q, std::fabs(wall->value));
  return q;
}

}  // namespace kav
