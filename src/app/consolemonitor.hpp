#pragma once
// A solve run in batch: its progress on standard output (the run's unit WCALC; none
// when quiet), Ctrl-C to stop it (app/interrupts), and how it ended on standard output,
// also when quiet, so that a script sees it; a divergence and the files that could not
// be written also on standard error.
#include <string_view>

#include "core/solvemonitor.hpp"
#include "run/run.hpp"

namespace kav {

class ConsoleMonitor final : public SolveMonitor {
 public:
  // Attaches standard output to the run's unit WCALC.
  ConsoleMonitor(Run& run, bool quiet);
  bool showsProgress() const override { return !quiet_; }
  void progress(std::string_view line) override;
  bool stopRequested() override;
  void finished(SolveEnd end) override;
  // Each on standard error.
  void filesFailed(const FileErrors& failed) override;
  // Whether a file written at the end of a solve failed.
  bool anyFileFailed() const { return fileFailed_; }

 private:
  Run& run_;  // the run solved: its case for the outcome line, its units for the lines
  bool quiet_;
  bool fileFailed_ = false;
};

}  // namespace kav
