#pragma once
// A solve watched on the screen: its progress in the calculation window (the run's unit
// WCALC, which the screen lends it), Esc to stop it, and, when it ran to its end or
// diverged, how it ended until a key is pressed; then any file that could not be
// written.
#include <string_view>

#include "core/solvemonitor.hpp"
#include "run/run.hpp"
#include "ui/screen.hpp"

namespace kav {

class ScreenMonitor final : public SolveMonitor {
 public:
  ScreenMonitor(Screen& scr, Run& run) : scr_(scr), run_(run) {}
  void started() override;
  bool showsProgress() const override { return true; }
  void progress(std::string_view line) override;
  bool stopRequested() override;
  void finished(SolveEnd end) override;
  // In a message box, once the end has been seen.
  void filesFailed(const FileErrors& failed) override;

 private:
  Screen& scr_;
  Run& run_;  // the run solved: its case for the outcome line, its units for the lines
};

}  // namespace kav
