#pragma once
// Whoever runs a solve and watches it: the progress window of the screen, the console
// of a batch run, a test. The solver tells it how the solve goes, how it ended and
// which of the files written at its end failed, and asks it whether to stop; it knows
// no screen, keyboard or console itself.
#include <string_view>

#include "common/error.hpp"
#include "core/residualhistory.hpp"
#include "core/solveend.hpp"

namespace kav {

class SolveMonitor {
 public:
  virtual ~SolveMonitor() = default;
  // A solve begins, before its report is opened.
  virtual void started() {}
  // Whether anybody sees the progress lines; when not, the solver does not format them.
  virtual bool showsProgress() const = 0;
  // A progress line, in the form of a window line (the first character is carriage
  // control); only when showsProgress().
  virtual void progress(std::string_view line) = 0;
  // An outer iteration has ended, its residuals normalised: its numbers, as the
  // residual history keeps them, for a monitor that hands them on (Python's callback).
  virtual void iterated(const HistoryRow& row) { (void)row; }
  // Asked once per outer iteration, once its lines are out: true ends the solve as
  // interrupted.
  virtual bool stopRequested() = 0;
  // The solve has ended: called before its report is closed and, when it ran to its
  // end, before the end-of-run files are written, so that a write of theirs that fails
  // cannot hide how it ended. Not called when the solve throws before its end.
  virtual void finished(SolveEnd end) = 0;
  // Once the end is told, the report is closed and, after a solve that ran to its end,
  // the end-of-run files are written, each whatever became of the others: the files
  // that could not be written, each with its reason. The solve still returns its end.
  virtual void filesFailed(const FileErrors& failed) = 0;
};

}  // namespace kav
