#include "views/caseview.hpp"

#include "core/flowstate.hpp"

namespace kav {

CaseView currentCaseView() {
  return {NPTX,  NPTY,  XNODE, YNODE, XSTAGU, YSTAGV, UVEL, VVEL, PRESS, TEMP,  DENS,  VISC, STRFN,
          TITLU.full(), TITLV.full(), TITLP.full(), TITLT.full(),
          IMON,  JMON,  IPREF, JPREF,
          LBOX,  HBOX,  UTOP,  TTOP,  TBOT,   RENUM,  GRNUM, RANUM};
}

}  // namespace kav
