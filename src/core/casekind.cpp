#include "core/casekind.hpp"

#include "core/flowstate.hpp"
#include "core/walls.hpp"

namespace kav {
namespace {

bool atRest(const Wall& w) { return w.velocity == 0.0F; }
bool insulated(const Wall& w) { return w.thermal == Thermal::HeatFlux && w.value == 0.0F; }
bool held(const Wall& w) { return w.thermal == Thermal::Temperature; }

}  // namespace

CaseKind caseKind(const FlowCase& c) {
  const Walls& w = c.WALLS;
  const bool asProblemFile = !atRest(w.north) && held(w.north) && held(w.south) && atRest(w.south) &&
                             atRest(w.west) && insulated(w.west) && atRest(w.east) && insulated(w.east) &&
                             c.GRAVX == 0.0F && c.GRAVY == -1.0F;
  if (asProblemFile) return CaseKind::ProblemFile;
  if (!anyWallMoves(w)) return CaseKind::Natural;
  return c.GRNUM != 0.0F ? CaseKind::Mixed : CaseKind::Driven;
}

std::string_view caseHeading(CaseKind k) {
  switch (k) {
    case CaseKind::Natural:
      return "NATURAL CONVECTION CAVITY";
    case CaseKind::Driven:
      return "WALL-DRIVEN CAVITY";
    default:
      return "MIXED CONVECTION CAVITY";
  }
}

std::string_view caseTitle(CaseKind k) {
  switch (k) {
    case CaseKind::Natural:
      return "Natural convection in a rectangular cavity";
    case CaseKind::Driven:
      return "Flow in a wall-driven rectangular cavity";
    default:
      return "Mixed convection in a rectangular cavity";
  }
}

}  // namespace kav
