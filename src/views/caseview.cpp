#include "views/caseview.hpp"

#include "core/casekind.hpp"
#include "core/flowstate.hpp"

namespace kav {

CaseView caseView(const FlowCase& c) {
  return {c.NPTX, c.NPTY, c.XNODE, c.YNODE, c.XSTAGU, c.YSTAGV,
          c.UVEL, c.VVEL, c.PRESS, c.TEMP,  c.DENS,   c.VISC,  c.STRFN,
          c.TITLU.full(), c.TITLV.full(), c.TITLP.full(), c.TITLT.full(),
          c.IMON, c.JMON, c.IPREF, c.JPREF,
          c.LBOX, c.HBOX, c.UTOP,  c.TTOP,  c.TBOT,   c.RENUM, c.GRNUM, c.RANUM,
          c.WALLS, c.GRAVX, c.GRAVY, caseTitle(caseKind(c))};
}

}  // namespace kav
