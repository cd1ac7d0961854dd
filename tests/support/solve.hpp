#pragma once
// Solves in tests: the cavity case as the program runs it, watched by a monitor that
// shows nothing and stops the solve when the test says so.
#include <string_view>
#include <vector>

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
  void filesFailed(const FileErrors& e) override { failed.insert(failed.end(), e.each().begin(), e.each().end()); }

  std::vector<FileError> failed;  // the files that could not be written at the ends, in order

 private:
  int polls_ = 0;
};

// One solve of the cavity case c, its report and files in the current folder; by
// default nobody watches it (no progress, no stop, files that fail not looked at).
SolveEnd solve(FlowCase& c);
SolveEnd solve(FlowCase& c, SolveMonitor& monitor);

// One solve as the program's run makes it, in the case's precision (PRECISION): the case
// moved into a run and back.
SolveEnd solveAsRun(FlowCase& c);

}  // namespace kav::test
