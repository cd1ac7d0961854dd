#pragma once
// What a case is, as its report's heading and its sketch's title name it. A case a
// problem file can state keeps the heading that file has always had, whatever its
// buoyancy.
#include <string_view>

#include "core/flowcasefwd.hpp"

namespace kav {

enum class CaseKind {
  ProblemFile,  // the lid moving, it and the bottom holding temperatures, the sides at rest and insulated, gravity along -y
  Natural,      // no wall moves: the buoyancy alone drives the flow
  Mixed,        // walls move and the buoyancy acts
  Driven,       // walls move, no buoyancy
};

CaseKind caseKind(const FlowCase& c);

// The report's heading: "MIXED CONVECTION CAVITY", "NATURAL CONVECTION CAVITY", ...
std::string_view caseHeading(CaseKind k);
// The sketch's: "Mixed convection in a rectangular cavity", ...
std::string_view caseTitle(CaseKind k);

}  // namespace kav
