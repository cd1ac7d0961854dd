#pragma once
// The monitor of a solve run from Python, the GIL released: once per outer iteration it
// takes the GIL back for a moment to let Python handle a signal (Ctrl-C raises
// KeyboardInterrupt) and, every so many iterations, to call the callback with the
// iteration's numbers. Either stops the solve; the exception, if there was one, is
// raised once the solve has ended.
#include <pybind11/pybind11.h>

#include <optional>

#include "core/solvemonitor.hpp"

namespace kavpy {

class PythonMonitor final : public kav::SolveMonitor {
 public:
  // callback: None or a function of one Progress; every: its period in iterations.
  PythonMonitor(pybind11::object callback, int every) : callback_(std::move(callback)), every_(every) {}
  // Destroyed with the GIL held: it may hold Python objects.
  ~PythonMonitor() override = default;

  bool showsProgress() const override { return false; }
  void progress(std::string_view) override {}
  void iterated(const kav::HistoryRow& row) override { row_ = row; }
  bool stopRequested() override;
  void finished(kav::SolveEnd) override {}
  void filesFailed(const kav::FileErrors& failed) override { failed_ = failed; }

  // With the GIL held, after the solve: raises what stopped it (KeyboardInterrupt, the
  // callback's exception), if anything did.
  void raisePending();
  // Whether the callback asked the solve to stop.
  bool stoppedByCallback() const { return stoppedByCallback_; }
  // The end-of-run files that could not be written.
  const std::optional<kav::FileErrors>& filesFailed() const { return failed_; }

 private:
  pybind11::object callback_;
  int every_;
  long long iterations_ = 0;
  kav::HistoryRow row_{};
  std::optional<pybind11::error_already_set> pending_;
  bool stoppedByCallback_ = false;
  std::optional<kav::FileErrors> failed_;
};

}  // namespace kavpy
