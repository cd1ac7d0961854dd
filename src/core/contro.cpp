#include "core/contro.hpp"

#include <climits>
#include <cmath>
#include <string>

#include "common/textline.hpp"
#include "common/unitnumbers.hpp"
#include "common/units.hpp"
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/geom.hpp"
#include "core/history.hpp"
#include "core/print.hpp"

namespace kav {
namespace {

// Closes the report if an error leaves the solve early, so the next solve can open
// it again; a report whose write failed is dropped and the old one stays.
struct ReportGuard {
  ~ReportGuard() {
    try {
      closeUnit(LUREP);
    } catch (...) {
    }
  }
};

void toReportAndMonitor(SolveMonitor& monitor, std::string_view s) {
  writeUnit(LUREP, s);
  if (monitor.showsProgress()) monitor.progress(s);
}

void printFields() {
  if (INCALU) PRINT(1, 1, NPTX, NPTY, XSTAGU, YNODE, UVEL, TITLU);
  if (INCALV) PRINT(1, 1, NPTX, NPTY, XNODE, YSTAGV, VVEL, TITLV);
  if (INCALP) PRINT(1, 1, NPTX, NPTY, XNODE, YNODE, PRESS, TITLP);
  if (INCALT) PRINT(1, 1, NPTX, NPTY, XNODE, YNODE, TEMP, TITLT);
}

void iterationHeading() {
  writeUnit(LUREP, "");
  writeUnit(LUREP, "");
  TextLine L;
  L.add("ITER    ")
      .add("I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I  ")
      .add("I----FIELD VALUES AT LOCATION ")
      .add("(")
      .I(IMON, 2)
      .add(",")
      .I(JMON, 2)
      .add(")---I");
  writeUnit(LUREP, L);
  L.clear();
  L.blanks(2).add("NO.").blanks(4).add("UMOM").blanks(6).add("VMOM").blanks(6).add("MASS").blanks(6).add("ENER");
  L.blanks(9).add("U").blanks(9).add("V").blanks(9).add("P").blanks(9).add("T");
  writeUnit(LUREP, L);
  writeUnit(LUREP, "");
}

void timeStepHeading(SolveMonitor& monitor) {
  TextLine L;
  L.add(" IT=").I(NTSTEP, 5).add("   TIME=").E(TIMEV, 10, 3);
  toReportAndMonitor(monitor, "");
  toReportAndMonitor(monitor, "");
  toReportAndMonitor(monitor, L.view());
}

void reportLine() {
  TextLine L;
  L.add(" ").I(NITER, 3).blanks(4);
  L.E(RESU, 10, 3).E(RESV, 10, 3).E(RESM, 10, 3).E(REST, 10, 3).blanks(3);
  L.E(UVEL(IMON, JMON), 10, 3).E(VVEL(IMON, JMON), 10, 3).E(PRESS(IMON, JMON), 10, 3).E(TEMP(IMON, JMON), 10, 3);
  writeUnit(LUREP, L);
}

void progressLine(SolveMonitor& monitor, int labelColumn, const char* label, float residual, char var,
                  float value) {
  TextLine L;
  L.column(labelColumn).add(label).E(residual, 11, 3);
  L.column(42).add(std::string_view(&var, 1)).add("(").I(IMON, 3).add(",").I(JMON, 3).add(") : ").E(value, 11, 3);
  monitor.progress(L.view());
}

void progressLines(SolveMonitor& monitor) {
  if (!monitor.showsProgress()) return;  // nobody to show them to (batch --quiet): not formatted
  monitor.progress("");
  TextLine L;
  L.column(15).add("Iteration : ").I(NITER, 4);
  monitor.progress(L.view());
  if (INCALP) progressLine(monitor, 7, "Pressure Residual : ", RESM, 'P', PRESS(IMON, JMON));
  if (INCALU) progressLine(monitor, 5, "U-Momentum Residual : ", RESU, 'U', UVEL(IMON, JMON));
  if (INCALV) progressLine(monitor, 5, "V-Momentum Residual : ", RESV, 'V', VVEL(IMON, JMON));
  if (INCALT) progressLine(monitor, 4, "Temperature Residual : ", REST, 'T', TEMP(IMON, JMON));
}

void freshFields() {
  for (int J = 1; J <= NPTY; ++J) {
    for (int I = 1; I <= NPTX; ++I) {
      UVEL(I, J) = VVEL(I, J) = PRESS(I, J) = TEMP(I, J) = PCORR(I, J) = 0.0F;
      DENS(I, J) = DENREF;
      VISC(I, J) = VISREF;
      DIFT(I, J) = VISREF / PRANDL;
    }
  }
}

// A NaN or an infinity in a residual sum or at the monitoring node: the run has
// diverged and no further iteration can bring it back.
bool monitoredFinite() {
  return std::isfinite(RESU) && std::isfinite(RESV) && std::isfinite(RESM) && std::isfinite(REST) &&
         std::isfinite(UVEL(IMON, JMON)) && std::isfinite(VVEL(IMON, JMON)) && std::isfinite(PRESS(IMON, JMON)) &&
         std::isfinite(TEMP(IMON, JMON));
}

void divergenceWarning() {
  writeUnit(LUREP, "");
  writeUnit(LUREP, " *** WARNING ***");
  writeUnit(LUREP, std::string(" ").append(outcomeLine(SolveEnd::Diverged)));
  writeUnit(LUREP, "");
}

// Every solve counts on by at least one iteration (one time step when time marching);
// a counter at the largest int has no number left to count on with.
void checkCounterRoom() {
  if ((STEADY ? NITER : NTSTEP) < INT_MAX) return;
  throw SolveRefused(std::string("the run's ") + (STEADY ? "iteration" : "time-step") + " counter is at " +
                     std::to_string(INT_MAX) + ", its largest");
}

void startTimeStep(SolveMonitor& monitor) {
  NTSTEP = NTSTEP + 1;
  TIMEV = TIMEV + DTSTEP;
  timeStepHeading(monitor);
  for (int J = 1; J <= NPTY; ++J) {
    for (int I = 1; I <= NPTX; ++I) {
      UVELO(I, J) = UVEL(I, J);
      VVELO(I, J) = VVEL(I, J);
      TEMPO(I, J) = TEMP(I, J);
      DENSO(I, J) = DENS(I, J);
    }
  }
  NITER = 0;
}

}  // namespace

void STARTSTATE(const CaseHooks& hooks) {
  if (FRESH) freshFields();
  GEOM();
  hooks.INIT(FLOWCASE);
  hooks.PROPS(FLOWCASE);
}

SolveEnd CONTRO(const CaseHooks& hooks, SolveMonitor& monitor) {
  checkCounterRoom();
  monitor.started();
  // A continued run's report goes on from the report of its earlier solves.
  hooks.openReport(FLOWCASE, !FRESH);
  ReportGuard guard;

  if (FRESH || REINIT) STARTSTATE(hooks);
  if (FRESH) {
    hooks.USROUT(FLOWCASE, 1);
    printFields();
  }
  FRESH = false;
  REINIT = false;

  SolveEnd decision = SolveEnd::Converged;
  reserveHistory();
  for (;;) {
    if (!STEADY) startTimeStep(monitor);
    iterationHeading();
    for (;;) {
      NITER = NITER + 1;
      if (INCALU) CALCU(hooks);
      if (INCALV) CALCV(hooks);
      if (INCALP) CALCP(hooks);
      if (INCALT) CALCT(hooks);
      if (INPRO) hooks.PROPS(FLOWCASE);

      RESM = RESM / RNORMM;
      RESU = RESU / RNORMU;
      RESV = RESV / RNORMV;
      REST = REST / RNORMT;
      appendHistory();

      reportLine();
      progressLines(monitor);

      if (!monitoredFinite()) {
        divergenceWarning();
        closeUnit(LUREP);
        monitor.finished(SolveEnd::Diverged);
        return SolveEnd::Diverged;
      }
      if (monitor.stopRequested()) {
        closeUnit(LUREP);
        monitor.finished(SolveEnd::Interrupted);
        return SolveEnd::Interrupted;
      }

      // Every residual must be at most SORMAX.
      bool converged = RESU <= SORMAX && RESV <= SORMAX && RESM <= SORMAX && REST <= SORMAX;
      bool more = false;
      if (converged) {
        decision = SolveEnd::Converged;
      } else if (NITER >= MAXIT) {
        toReportAndMonitor(monitor, "");
        toReportAndMonitor(monitor, " *** WARNING ***");
        toReportAndMonitor(monitor, " CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS");
        toReportAndMonitor(monitor, "");
        decision = SolveEnd::IterationLimit;
      } else {
        more = true;
      }

      hooks.USROUT(FLOWCASE, 2);
      if (NITER % NITPRI == 0) {
        printFields();
        if (more) iterationHeading();
      }
      if (!more) break;
    }
    hooks.USROUT(FLOWCASE, 3);
    if (NTSTEP % NSTPRI == 0 && NITER % NITPRI != 0) printFields();
    if (STEADY || NTSTEP >= NTSMAX) break;
  }

  hooks.USROUT(FLOWCASE, 4);
  closeUnit(LUREP);
  hooks.endOfRun(FLOWCASE);
  monitor.finished(decision);
  return decision;
}

}  // namespace kav
