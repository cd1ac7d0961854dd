#include "run/run.hpp"

#include <string_view>

#include "common/cores.hpp"
#include "core/contro.hpp"
#include "core/geom.hpp"
#include "core/precisioncopy.hpp"
#include "core/startstate.hpp"
#include "run/cavitycase.hpp"

namespace kav {
namespace {

// Passes everything on; the case is narrowed from the double one before the end is.
class NarrowingMonitor final : public SolveMonitor {
 public:
  NarrowingMonitor(SolveMonitor& inner, FlowCase& c, const FlowCaseD& wide) : inner_(inner), c_(c), wide_(wide) {}
  void started() override { inner_.started(); }
  bool showsProgress() const override { return inner_.showsProgress(); }
  void progress(std::string_view line) override { inner_.progress(line); }
  void iterated(const HistoryRow& row) override { inner_.iterated(row); }
  bool stopRequested() override { return inner_.stopRequested(); }
  void finished(SolveEnd end) override {
    narrowInto(c_, wide_);
    inner_.finished(end);
  }
  void filesFailed(const FileErrors& failed) override { inner_.filesFailed(failed); }

 private:
  SolveMonitor& inner_;
  FlowCase& c_;
  const FlowCaseD& wide_;
};

}  // namespace

Run::Run(const RunOptions& options)
    : hooks_(cavityCase(options.files)),
      hooksD_(cavityCaseD(options.files)),
      threads_(options.threads > 0 ? options.threads : usableCores()) {
  c_.SCHEME = options.scheme;
  c_.LAYOUT = options.grid;
  c_.PRECISION = options.precision;
  c_.MULTIGRID = options.multigrid;
  c_.MAXNODES = options.capacity;
  io_.folder = options.folder;
}

void Run::reinitIfPending() {
  if (!c_.REINIT) return;
  STARTSTATE(c_, hooks_);
  c_.REINIT = false;
  wide_.reset();  // the double run goes on from this state, widened
}

Workers* Run::workers() {
  if (!c_.MULTIGRID) return nullptr;
  if (!workers_) workers_.emplace(threads_);
  return &*workers_;
}

SolveEnd Run::solve(SolveMonitor& monitor) {
  if (c_.PRECISION == Precision::Single) return CONTRO(c_, hooks_, io_, monitor, workers());
  if (!wide_ || c_.FRESH || c_.REINIT) {
    wide_ = widened(c_);
    // The cell sizes and radii again in double, from the widened nodes.
    GEOM(*wide_);
  } else {
    carryChanges(*wide_, c_);
  }
  NarrowingMonitor narrowing(monitor, c_, *wide_);
  try {
    return CONTRO(*wide_, hooksD_, io_, narrowing, workers());
  } catch (...) {
    // As a single-precision solve would leave it: the state the solve had reached.
    narrowInto(c_, *wide_);
    throw;
  }
}

}  // namespace kav
