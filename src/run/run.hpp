#pragma once
// One run of a case, driven alike by the screen, a batch run and Python: the
// case with every state group, the options it was made with, the case's hooks, and
// where its report and files go (its output units and folder). Each solve is handed
// the monitor that watches it. A solve after the first continues the run exactly, in
// either precision.
#include <optional>
#include <string>

#include "common/runio.hpp"
#include "core/casehooks.hpp"
#include "core/flowstate.hpp"
#include "core/solvemonitor.hpp"
#include "core/workers.hpp"

namespace kav {

// What a run is made with beside its problem: the numerical methods no problem file
// names, the largest grid it takes, and the folder of the files the case names.
struct RunOptions {
  Convection scheme = Convection::Hybrid;
  GridLayout grid = GridLayout::Stretched;
  Precision precision = Precision::Single;
  bool multigrid = false;
  int threads = 0;                  // of a multigrid solve; 0: the cores the process may use
  int capacity = kDefaultCapacity;  // nodes each way
  std::string folder;               // empty: the current folder
  // false: the run writes neither the report nor the end-of-run files its case names
  // (a solve from Python given no folder for them).
  bool files = true;
};

class Run {
 public:
  // The case at its start-up values with the options, solved with the cavity's hooks.
  explicit Run(const RunOptions& options = {});
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // The case in single precision: what the screen's menus and views read and change,
  // and what the result files are written from. Once a double-precision solve has
  // ended it holds that solve's state, each value rounded to float.
  FlowCase& flowCase() { return c_; }
  const FlowCase& flowCase() const { return c_; }
  RunIO& io() { return io_; }

  // When a re-initialisation is pending (REINIT: a problem read, a field loaded), the
  // state a solve starts from: a new run's fields and properties, the geometry, the
  // initial conditions.
  void reinitIfPending();

  // One "Solve Prob", as CONTRO, in the case's precision. Single: the case itself is
  // solved. Double: a double-precision case, widened from the case at the run's first
  // solve (and again when the case starts afresh or is re-initialised), carries the run
  // from solve to solve; values changed in the case between solves (the solution
  // parameters) are taken into it. The case gets its rounded copy each time a solve
  // ends, before the monitor hears of the end (its outcome line reads the case).
  SolveEnd solve(SolveMonitor& monitor);

 private:
  // The threads of the multigrid cycles, made at the run's first multigrid solve.
  Workers* workers();

  FlowCase c_;
  std::optional<FlowCaseD> wide_;  // the double-precision run, from its first solve on
  const CaseHooks& hooks_;         // the case's, in either precision
  const CaseHooksD& hooksD_;
  RunIO io_;
  int threads_;
  std::optional<Workers> workers_;
};

}  // namespace kav
