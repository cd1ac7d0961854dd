#include "app/cavitycase.hpp"

#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "files/datafile.hpp"
#include "files/fieldfile.hpp"
#include "files/oldcontent.hpp"
#include "problem/conditions.hpp"
#include "problem/usrout.hpp"

namespace kav {
namespace {

// Through a temporary: a failed write, a full disk say, leaves the old report whole;
// and only over an earlier report, never over another file.
void openReport(FlowCase& c, bool continued) {
  openReplacementUnit(LUREP, c.REPFIL.str(), OldContent::Report, continued);
}

void endOfRun(FlowCase& c) {
  if (c.SVFLD) OUTFIELD(c, c.FLDOUT.str());
  OUTDATA(c);
}

constexpr CaseHooks kCavity{INIT, PROPS, MODU, MODV, MODP, MODT, USROUT, openReport, endOfRun};

}  // namespace

const CaseHooks& cavityCase() { return kCavity; }

}  // namespace kav
