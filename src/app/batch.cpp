#include "app/batch.hpp"

#include <chrono>
#include <cstdio>

#include "common/complaint.hpp"
#include "app/consolemonitor.hpp"
#include "app/gridcheck.hpp"
#include "app/outputpaths.hpp"
#include "app/problemsource.hpp"
#include "app/interrupts.hpp"
#include "common/error.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "files/fieldfile.hpp"
#include "run/run.hpp"

namespace kav {

int exitStatus(const FlowCase& c, SolveEnd end) {
  switch (end) {
    case SolveEnd::Converged:
      return c.STEADY || c.NTSUNC == 0 ? 0 : 3;  // a time step that stopped at the limit did not converge
    case SolveEnd::IterationLimit:
    case SolveEnd::Diverged:
    case SolveEnd::Stalled:
      return 3;
    case SolveEnd::Interrupted:
      return 130;
  }
  return 1;
}

namespace {

int failure(std::string_view what) {
  complain(what);
  return 1;
}

// Each file on its own: one that cannot be written keeps none of the others back.
template <class Write>
bool writeOne(Write write) {
  try {
    write();
    return true;
  } catch (const FileError& e) {
    complainEach(e);
    return false;
  }
}

// What the run writes after its last solve: the saved field, then the outputs asked for.
bool writeOutputs(FlowCase& c, const Options& opts, const RunOutcome& outcome) {
  bool ok = true;
  if (!opts.save.empty() && outcome.end == SolveEnd::Diverged) {
    // A field that is no longer finite cannot be continued from: the old save stays.
    complain(opts.save + ": not saved, the run diverged");
  } else if (!opts.save.empty()) {
    ok = writeOne([&] {
      c.FLDOUT = FIELDNAME(opts.save);
      OUTFIELD(c, c.FLDOUT.str());
    }) && ok;
  }
  // The data files of an export are told as they are written.
  auto told = [&](const OutputRequest& r) -> FileCreated {
    if (r.kind->option != OutputOption::Export || opts.quiet) return [](const std::string&) {};
    return [](const std::string& name) { std::printf("File [%s] created.\n", name.c_str()); };
  };
  for (const OutputRequest& r : opts.outputs) ok = writeOne([&] { r.kind->write(c, r, outcome, told(r)); }) && ok;
  return ok;
}

bool wantsHistory(const Options& opts) {
  for (const OutputRequest& r : opts.outputs)
    if (r.kind->history) return true;
  return false;
}

}  // namespace

int runBatch(Run& run, const Options& opts) {
  FlowCase& c = run.flowCase();
  // Ctrl-C stops the solve as ESC would.
  holdInterrupts();

  int status = 1;
  try {
    loadProblem(c, opts.problem);
    std::vector<std::string> grid = gridCheckMessage(c);
    if (!grid.empty()) {
      for (const std::string& l : grid) complain(l);
      complain(gridCapacityHint(c));
      return 1;
    }
    checkOutputs(c, opts);
    c.FRESH = true;
    c.REINIT = true;
    if (!opts.load.empty()) {
      run.reinitIfPending();
      c.FLDIN = FIELDNAME(opts.load);
      INFIELD(c, c.FLDIN.str());
    }
    c.HISTORY.enabled = wantsHistory(opts);
    SolveEnd end = SolveEnd::Converged;
    ConsoleMonitor monitor(run, opts.quiet);
    const auto started = std::chrono::steady_clock::now();
    // A solve whose report or end-of-run files failed once it had ended goes on to the
    // outputs, with no further solve.
    for (int n = 0; n < opts.solves && !monitor.anyFileFailed(); ++n) {
      run.reinitIfPending();
      end = run.solve(monitor);
      if (end == SolveEnd::Interrupted || end == SolveEnd::Diverged) break;
    }
    const std::chrono::duration<double> solving = std::chrono::steady_clock::now() - started;
    const bool written = writeOutputs(c, opts, RunOutcome{end, exitStatus(c, end), solving.count()}) &&
                         !monitor.anyFileFailed();
    status = written ? exitStatus(c, end) : 1;
  } catch (const FileError& e) {
    status = failure(e.what());
  } catch (const MultigridRefused& e) {
    status = failure(e.what());
  } catch (const SolveRefused& e) {
    status = failure("cannot continue: " + std::string(e.what()));
  }
  return status;
}

}  // namespace kav
