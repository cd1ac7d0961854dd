#include "run/cavitycase.hpp"

#include "common/error.hpp"
#include "common/replace.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "core/precisioncopy.hpp"
#include "files/datafile.hpp"
#include "files/fieldfile.hpp"
#include "files/oldcontent.hpp"
#include "problem/conditions.hpp"
#include "problem/usrout.hpp"

namespace kav {
namespace {

// Through a temporary: a failed write, a full disk say, leaves the old report whole;
// and only over an earlier report, never over another file.
template <class R>
void openReport(BasicFlowCase<R>& c, RunIO& io, bool continued) {
  io.units.attachOwned(LUREP, replacementText(io.path(c.REPFIL.str()), OldContent::Report, continued));
}

// Each file whatever became of the others: FileErrors names every one that failed.
void endOfRun(FlowCase& c, RunIO& io) {
  EachFile each;
  if (c.SVFLD) each.attempt([&] { OUTFIELD(c, io.path(c.FLDOUT.str())); });
  each.attempt([&] { OUTDATA(c, io); });
  each.finish();
}

// The report's part and the end-of-run files of a double-precision solve read a float
// copy of it. Stages 2 and 3 of the report's part write nothing: no copy is made in the
// iteration loop.
void usroutNarrowed(FlowCaseD& c, RunIO& io, int stage) {
  if (stage != 1 && stage != 4) return;
  FlowCase f = narrowed(c);
  USROUT(f, io, stage);
}

void endOfRunNarrowed(FlowCaseD& c, RunIO& io) {
  FlowCase f = narrowed(c);
  endOfRun(f, io);
}

// A run that writes no files: the report's part (it only writes) is left out too.
template <class R>
void noUsrout(BasicFlowCase<R>&, RunIO&, int) {}
template <class R>
void noReport(BasicFlowCase<R>&, RunIO&, bool) {}
template <class R>
void noFiles(BasicFlowCase<R>&, RunIO&) {}

constexpr CaseHooks kCavity{INIT, PROPS, MODU, MODV, MODP, MODT, BUOYANCY, USROUT, openReport, endOfRun};
constexpr CaseHooksD kCavityD{INIT,     PROPS,          MODU,       MODV, MODP, MODT,
                              BUOYANCY, usroutNarrowed, openReport, endOfRunNarrowed};
constexpr CaseHooks kCavityNoFiles{INIT, PROPS, MODU, MODV, MODP, MODT, BUOYANCY, noUsrout, noReport, noFiles};
constexpr CaseHooksD kCavityDNoFiles{INIT, PROPS, MODU, MODV, MODP, MODT, BUOYANCY, noUsrout, noReport, noFiles};

}  // namespace

const CaseHooks& cavityCase(bool files) { return files ? kCavity : kCavityNoFiles; }
const CaseHooksD& cavityCaseD(bool files) { return files ? kCavityD : kCavityDNoFiles; }

}  // namespace kav
