#include "core/contro.hpp"

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "common/error.hpp"
#include "common/textline.hpp"
#include "common/unitnumbers.hpp"
#include "common/units.hpp"
#include "core/casearrays.hpp"
#include "core/diagnosis.hpp"
#include "core/equations.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "core/multigrid.hpp"
#include "core/print.hpp"
#include "core/startstate.hpp"

namespace kav {
namespace {

// Closes the report if an error leaves the solve early, so the next solve can open
// it again; a report whose write failed is dropped and the old one stays.
struct ReportGuard {
  OutputUnits& units;
  ~ReportGuard() {
    try {
      units.close(LUREP);
    } catch (...) {
    }
  }
};

void toReportAndMonitor(OutputUnits& units, SolveMonitor& monitor, std::string_view s) {
  units.write(LUREP, s);
  if (monitor.showsProgress()) monitor.progress(s);
}

template <class R>
void printFields(OutputUnits& units, const BasicFlowCase<R>& c) {
  if (c.INCALU) PRINT(units, 1, 1, c.NPTX, c.NPTY, c.XSTAGU, c.YNODE, c.UVEL, c.TITLU);
  if (c.INCALV) PRINT(units, 1, 1, c.NPTX, c.NPTY, c.XNODE, c.YSTAGV, c.VVEL, c.TITLV);
  if (c.INCALP) PRINT(units, 1, 1, c.NPTX, c.NPTY, c.XNODE, c.YNODE, c.PRESS, c.TITLP);
  if (c.INCALT) PRINT(units, 1, 1, c.NPTX, c.NPTY, c.XNODE, c.YNODE, c.TEMP, c.TITLT);
}

template <class R>
void iterationHeading(OutputUnits& units, const BasicFlowCase<R>& c) {
  units.write(LUREP, "");
  units.write(LUREP, "");
  TextLine L;
  L.add("ITER    ")
      .add("I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I  ")
      .add("I----FIELD VALUES AT LOCATION ")
      .add("(")
      .I(c.IMON, 2)
      .add(",")
      .I(c.JMON, 2)
      .add(")---I");
  units.write(LUREP, L);
  L.clear();
  L.blanks(2).add("NO.").blanks(4).add("UMOM").blanks(6).add("VMOM").blanks(6).add("MASS").blanks(6).add("ENER");
  L.blanks(9).add("U").blanks(9).add("V").blanks(9).add("P").blanks(9).add("T");
  units.write(LUREP, L);
  units.write(LUREP, "");
}

template <class R>
void timeStepHeading(OutputUnits& units, const BasicFlowCase<R>& c, SolveMonitor& monitor) {
  TextLine L;
  L.add(" IT=").I(c.NTSTEP, 5).add("   TIME=").E(float(c.TIMEV), 10, 3);
  toReportAndMonitor(units, monitor, "");
  toReportAndMonitor(units, monitor, "");
  toReportAndMonitor(units, monitor, L.view());
}

// The report and the progress lines show float values in either precision.
template <class R>
void reportLine(OutputUnits& units, const BasicFlowCase<R>& c) {
  TextLine L;
  L.add(" ").I(c.NITER, 3).blanks(4);
  L.E(float(c.RESU), 10, 3).E(float(c.RESV), 10, 3).E(float(c.RESM), 10, 3).E(float(c.REST), 10, 3).blanks(3);
  L.E(float(c.UVEL(c.IMON, c.JMON)), 10, 3).E(float(c.VVEL(c.IMON, c.JMON)), 10, 3);
  L.E(float(c.PRESS(c.IMON, c.JMON)), 10, 3).E(float(c.TEMP(c.IMON, c.JMON)), 10, 3);
  units.write(LUREP, L);
}

template <class R>
void progressLine(const BasicFlowCase<R>& c, SolveMonitor& monitor, int labelColumn, const char* label,
                  float residual, char var, float value) {
  TextLine L;
  L.column(labelColumn).add(label).E(residual, 11, 3);
  L.column(42).add(std::string_view(&var, 1)).add("(").I(c.IMON, 3).add(",").I(c.JMON, 3);
  L.add(") : ").E(value, 11, 3);
  monitor.progress(L.view());
}

template <class R>
void progressLines(const BasicFlowCase<R>& c, SolveMonitor& monitor) {
  if (!monitor.showsProgress()) return;  // nobody to show them to (batch --quiet): not formatted
  monitor.progress("");
  TextLine L;
  L.column(15).add("Iteration : ").I(c.NITER, 4);
  monitor.progress(L.view());
  if (c.INCALP) progressLine(c, monitor, 7, "Pressure Residual : ", c.RESM, 'P', c.PRESS(c.IMON, c.JMON));
  if (c.INCALU) progressLine(c, monitor, 5, "U-Momentum Residual : ", c.RESU, 'U', c.UVEL(c.IMON, c.JMON));
  if (c.INCALV) progressLine(c, monitor, 5, "V-Momentum Residual : ", c.RESV, 'V', c.VVEL(c.IMON, c.JMON));
  if (c.INCALT) progressLine(c, monitor, 4, "Temperature Residual : ", c.REST, 'T', c.TEMP(c.IMON, c.JMON));
}

// A NaN or an infinity in a residual sum or at the monitoring node: the run has
// diverged and no further iteration can bring it back.
template <class R>
bool monitoredFinite(const BasicFlowCase<R>& c) {
  // A NaN compares false with SORMAX, so without this test a diverged run would go on to MAXIT. A
  // zero residual reference also ends up here, through the division in CONTRO.
  return std::isfinite(c.RESU) && std::isfinite(c.RESV) && std::isfinite(c.RESM) && std::isfinite(c.REST) &&
         std::isfinite(c.UVEL(c.IMON, c.JMON)) && std::isfinite(c.VVEL(c.IMON, c.JMON)) &&
         std::isfinite(c.PRESS(c.IMON, c.JMON)) && std::isfinite(c.TEMP(c.IMON, c.JMON));
}

template <class R>
void divergenceWarning(OutputUnits& units, const BasicFlowCase<R>& c) {
  units.write(LUREP, "");
  units.write(LUREP, " *** WARNING ***");
  units.write(LUREP, std::string(" ").append(outcomeLine(c, SolveEnd::Diverged)));
  if (const std::string hint = divergenceHint(c); !hint.empty()) units.write(LUREP, " " + hint);
  units.write(LUREP, "");
}

// The report's warning when a multigrid solve stops at a stall: its outcome line.
template <class R>
void stallWarning(OutputUnits& units, const BasicFlowCase<R>& c) {
  units.write(LUREP, "");
  units.write(LUREP, " *** WARNING ***");
  units.write(LUREP, std::string(" ").append(outcomeLine(c, SolveEnd::Stalled)));
  units.write(LUREP, "");
}

// Every solve counts on by at least one iteration (one time step when time marching);
// a counter at the largest int has no number left to count on with.
template <class R>
void checkCounterRoom(const BasicFlowCase<R>& c) {
  // Incrementing an int at INT_MAX is undefined. When time marching only NTSTEP matters, as
  // startTimeStep sets NITER back to 0.
  if ((c.STEADY ? c.NITER : c.NTSTEP) < INT_MAX) return;
  throw SolveRefused(std::string("the run's ") + (c.STEADY ? "iteration" : "time-step") + " counter is at " +
                     std::to_string(INT_MAX) + ", its largest");
}

// The arrays are sized from the grid when the problem is read, cut to the run's
// capacity: a grid above it (a caller that skipped the grid check) has no room.
template <class R>
void checkGridRoom(const BasicFlowCase<R>& c) {
  if (c.NPTX <= c.UVEL.rows() && c.NPTY <= c.UVEL.cols()) return;
  throw SolveRefused("the grid of " + std::to_string(c.NPTX) + " x " + std::to_string(c.NPTY) +
                     " nodes is above the run's capacity");
}

template <class R>
void startTimeStep(OutputUnits& units, BasicFlowCase<R>& c, SolveMonitor& monitor) {
  c.NTSTEP = c.NTSTEP + 1;
  c.TIMEV = c.TIMEV + c.DTSTEP;
  timeStepHeading(units, c, monitor);
  for (int J = 1; J <= c.NPTY; ++J) {
    for (int I = 1; I <= c.NPTX; ++I) {
      c.UVELO(I, J) = c.UVEL(I, J);
      c.VVELO(I, J) = c.VVEL(I, J);
      c.TEMPO(I, J) = c.TEMP(I, J);
      c.DENSO(I, J) = c.DENS(I, J);
    }
  }
  c.NITER = 0;
  clearRecentIterations(c.RECENT);
}

// What the diagnosis reads of the case besides its recent iterations.
template <class R>
DiagnosisLimits diagnosisLimits(const BasicFlowCase<R>& c) {
  DiagnosisLimits l;
  l.SORMAX = float(c.SORMAX);
  l.NITER = c.NITER;
  l.finite = monitoredFinite(c);
  l.epsilon = float(std::numeric_limits<R>::epsilon());
  l.RNORM = {float(c.RNORMU), float(c.RNORMV), float(c.RNORMM), float(c.RNORMT)};
  l.wide = std::is_same_v<R, double>;
  l.marching = !c.STEADY;
  l.cycled = c.MULTIGRID;
  return l;
}

// The iterations that measure the term sums of their residuals: on the default path
// only the last the limit allows (of the last time step), so that every other runs as
// it always has; on the multigrid path those after the residual has flattened, which the
// stop on a stall needs.
template <class R>
bool measuresTerms(const BasicFlowCase<R>& c, bool multigrid) {
  if (multigrid) return flattened(c.RECENT);
  return c.NITER >= c.MAXIT && (c.STEADY || c.NTSTEP >= c.NTSMAX);
}

// The diagnosis of a solve that did not converge, and the state a time-marching run
// ended in.
template <class R>
void recordFindings(BasicFlowCase<R>& c, SolveEnd end) {
  if (end == SolveEnd::IterationLimit || end == SolveEnd::Diverged)
    c.FINDINGS.diagnosis = diagnose(c.RECENT, diagnosisLimits(c));
  if (!c.STEADY && end != SolveEnd::Diverged) c.FINDINGS.march = marchState(c.RECENT.steps);
}

// How the solve ended is told before the report is closed and the end-of-run files
// (only after a solve that ran to its end) are written, so that a write that fails (a
// full disk) cannot hide it; the files that fail are told after it.
template <class R>
SolveEnd ended(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, RunIO& io, SolveMonitor& monitor, SolveEnd end) {
  monitor.finished(end);
  EachFile each;
  each.attempt([&] { io.units.close(LUREP); });
  if (end == SolveEnd::Converged || end == SolveEnd::IterationLimit || end == SolveEnd::Stalled)
    each.attempt([&] { hooks.endOfRun(c, io); });
  try {
    each.finish();
  } catch (const FileErrors& failed) {
    monitor.filesFailed(failed);
  }
  return end;
}

}  // namespace

template <class R>
SolveEnd CONTRO(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks, RunIO& io, SolveMonitor& monitor,
                Workers* workers) {
  OutputUnits& units = io.units;
  checkGridRoom(c);
  checkCounterRoom(c);
  if (c.MULTIGRID) checkMultigrid(c);
  monitor.started();
  // A continued run's report goes on from the report of its earlier solves.
  hooks.openReport(c, io, !c.FRESH);
  ReportGuard guard{units};

  // What the last solve found is of that solve; a run started afresh has no recent
  // iterations (nor has one loaded from a field: the loader clears them).
  c.FINDINGS = SolveFindings{};
  if (c.FRESH) clearRecent(c.RECENT);
  const bool fromStart = c.FRESH || c.REINIT;
  if (fromStart) STARTSTATE(c, hooks);
  if (c.FRESH) {
    hooks.USROUT(c, io, 1);
    printFields(units, c);
    c.NTSRUN = 0;
    c.NTSUNC = 0;
  }
  c.FRESH = false;
  c.REINIT = false;

  // The coarse grids, made before the first iteration and dropped with the solve.
  std::optional<Multigrid<R>> multigrid;
  if (c.MULTIGRID) multigrid.emplace(c, hooks, fromStart, workers);
  holdWork(c, multigrid && multigrid->coupled());

  // The coarse grids go before the solve's end is told and its files are written (a
  // double-precision run narrows a copy of its fields for them).
  auto end = [&](SolveEnd e) {
    multigrid.reset();
    return ended(c, hooks, io, monitor, e);
  };

  SolveEnd decision = SolveEnd::Converged;
  reserveHistory(c);
  for (;;) {
    if (!c.STEADY) startTimeStep(units, c, monitor);
    iterationHeading(units, c);
    for (;;) {
      c.NITER = c.NITER + 1;
      c.RECENT.terms.armed = measuresTerms(c, multigrid.has_value());
      if (multigrid) {
        multigrid->cycle(c);
      } else {
        outerIteration(c, hooks);
      }
      if (c.RECENT.terms.armed) c.RECENT.terms.measured = true;
      c.RECENT.terms.armed = false;

      c.RESM = c.RESM / c.RNORMM;
      c.RESU = c.RESU / c.RNORMU;
      c.RESV = c.RESV / c.RNORMV;
      c.REST = c.REST / c.RNORMT;
      appendHistory(c);
      monitor.iterated(historyRow(c));

      reportLine(units, c);
      progressLines(c, monitor);

      if (!monitoredFinite(c)) {
        divergenceWarning(units, c);
        recordFindings(c, SolveEnd::Diverged);
        return end(SolveEnd::Diverged);
      }
      // A multigrid solve that has diverged or stalled at round-off ends here; the
      // default path runs to its limit as it always has, and is diagnosed there.
      if (multigrid) {
        if (const SolveDiagnosis d = cycleDiagnosis(c.RECENT, diagnosisLimits(c)); shouldStop(d)) {
          const SolveEnd stop = d.kind == Diagnosis::Diverged ? SolveEnd::Diverged : SolveEnd::Stalled;
          c.FINDINGS.diagnosis = d;
          if (stop == SolveEnd::Diverged) {
            divergenceWarning(units, c);
          } else {
            stallWarning(units, c);
          }
          return end(stop);
        }
      }
      if (monitor.stopRequested()) return end(SolveEnd::Interrupted);

      // Every residual must be at most SORMAX.
      bool converged = c.RESU <= c.SORMAX && c.RESV <= c.SORMAX && c.RESM <= c.SORMAX && c.REST <= c.SORMAX;
      bool more = false;
      if (converged) {
        decision = SolveEnd::Converged;
      } else if (c.NITER >= c.MAXIT) {
        toReportAndMonitor(units, monitor, "");
        toReportAndMonitor(units, monitor, " *** WARNING ***");
        toReportAndMonitor(units, monitor, " CONVERGENCE CRITERION NOT SATISFIED AFTER MAXIT ITERATIONS");
        toReportAndMonitor(units, monitor, "");
        decision = SolveEnd::IterationLimit;
      } else {
        more = true;
      }

      hooks.USROUT(c, io, 2);
      if (c.NITER % c.NITPRI == 0) {
        printFields(units, c);
        if (more) iterationHeading(units, c);
      }
      if (!more) break;
    }
    if (!c.STEADY) {
      // The last step's decision is the solve's; the count keeps the earlier ones'.
      ++c.NTSRUN;
      if (decision == SolveEnd::IterationLimit) ++c.NTSUNC;
      appendTimeStep(c);
    }
    hooks.USROUT(c, io, 3);
    if (c.NTSTEP % c.NSTPRI == 0 && c.NITER % c.NITPRI != 0) printFields(units, c);
    if (c.STEADY || c.NTSTEP >= c.NTSMAX) break;
  }

  multigrid.reset();
  hooks.USROUT(c, io, 4);
  recordFindings(c, decision);
  return end(decision);
}

template SolveEnd CONTRO(FlowCase&, const CaseHooks&, RunIO&, SolveMonitor&, Workers*);
template SolveEnd CONTRO(FlowCaseD&, const CaseHooksD&, RunIO&, SolveMonitor&, Workers*);

}  // namespace kav
