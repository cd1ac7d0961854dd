#include "app/cavitysolves.hpp"

#include <string_view>

#include "app/cavitycase.hpp"
#include "core/geom.hpp"
#include "core/precisioncopy.hpp"

namespace kav {
namespace {

// Passes everything on; the case is narrowed from the double one before the end is.
class NarrowingMonitor final : public SolveMonitor {
 public:
  NarrowingMonitor(SolveMonitor& inner, FlowCase& c, const FlowCaseD& wide) : inner_(inner), c_(c), wide_(wide) {}
  void started() override { inner_.started(); }
  bool showsProgress() const override { return inner_.showsProgress(); }
  void progress(std::string_view line) override { inner_.progress(line); }
  bool stopRequested() override { return inner_.stopRequested(); }
  void finished(SolveEnd end) override {
    c_ = narrowed(wide_);
    inner_.finished(end);
  }

 private:
  SolveMonitor& inner_;
  FlowCase& c_;
  const FlowCaseD& wide_;
};

}  // namespace

SolveEnd CavitySolves::solve(SolveMonitor& monitor) {
  if (c_.PRECISION == Precision::Single) return CONTRO(c_, cavityCase(), monitor);
  if (!wide_) {
    wide_ = widened(c_);
    // The cell sizes and radii again in double, from the widened nodes.
    GEOM(*wide_);
  }
  NarrowingMonitor narrowing(monitor, c_, *wide_);
  try {
    return CONTRO(*wide_, cavityCaseD(), narrowing);
  } catch (...) {
    // As a single-precision solve would leave it: the state the solve had reached.
    c_ = narrowed(*wide_);
    throw;
  }
}

}  // namespace kav
