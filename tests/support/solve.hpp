#pragma once
// Solves in tests: the cavity case as the program runs it, watched by a monitor that
// shows nothing and stops the solve when the test says so.
#include <string_view>

#include "core/contro.hpp"
#include "core/flowstate.hpp"

namespace kav::test {

class TestMonitor final : public SolveMonitor {
 public:
  int stopAtPoll = 0;  // the poll that asks for a stop (1 = the first); 0: never

  bool showsProgress() const override { return false; }
  void progress(std::string_view) override {}
  bool stopRequested() override { return ++polls_ == stopAtPoll; }
  void finished(SolveEnd) override {}

 private:
  int polls_ = 0;
};

// One solve of the cavity case c; by default nobody watches it (no progress, no stop).
SolveEnd solve(FlowCase& c);
SolveEnd solve(FlowCase& c, SolveMonitor& monitor);

}  // namespace kav::test
