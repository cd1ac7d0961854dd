#pragma once
// What the screen plots read of a case: its grid, its fields and the values the
// sketch shows, read only. The plots are handed one and read nothing else of the
// flow state, so that what they draw is a function of what they are given.
#include <string_view>

#include "common/fixedarray.hpp"
#include "core/flowcasefwd.hpp"
#include "core/walls.hpp"

namespace kav {

struct CaseView {
  // The grid: node counts, node positions and the staggered u and v positions.
  int NPTX, NPTY;
  const Line& XNODE;
  const Line& YNODE;
  const Line& XSTAGU;
  const Line& YSTAGV;
  // The fields; STRFN as last computed.
  const Field& UVEL;
  const Field& VVEL;
  const Field& PRESS;
  const Field& TEMP;
  const Field& DENS;
  const Field& VISC;
  const Field& STRFN;
  std::string_view TITLU, TITLV, TITLP, TITLT;
  // The sketch: monitoring and reference-pressure nodes, cavity and lid values, the
  // walls, the direction of gravity and what the case is.
  int IMON, JMON, IPREF, JPREF;
  float LBOX, HBOX, UTOP, TTOP, TBOT, RENUM, GRNUM, RANUM;
  Walls WALLS;
  float GRAVX, GRAVY;
  std::string_view CASE;  // "Mixed convection in a rectangular cavity", ...
};

// The view of the case as it is now; counts and values are copied, so a view is
// built after the state it shows is set.
CaseView caseView(const FlowCase& c);

}  // namespace kav
