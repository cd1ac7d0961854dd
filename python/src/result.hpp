#pragma once
// The result of a solve from Python: how it ended, the summary, the fields and the
// residual history, and the writers of the one list of outputs. The latest result of a
// run reads the run's case itself; when it is continued it keeps a copy of the case as
// it was, so that every result holds the state of its own solve.
#include <pybind11/pybind11.h>

#include <memory>
#include <optional>
#include <string>

#include "core/flowstate.hpp"
#include "files/summary.hpp"
#include "options.hpp"
#include "run/run.hpp"
#include "views/outputs.hpp"

namespace kavpy {

// A run made from Python, shared by its results.
struct RunState {
  explicit RunState(const kav::RunOptions& options) : run(options), files(options.files) {}
  kav::Run run;
  bool files;      // whether the run writes its report and end-of-run files
  int solves = 0;  // the solves begun
};

class Result;

// One more solve of the run with the GIL released, watched by a PythonMonitor: its
// result. KeyboardInterrupt, an exception of the callback and a FileError for the
// end-of-run files are raised once the solve has ended, the result in their .result.
std::shared_ptr<Result> solveRun(const std::shared_ptr<RunState>& state, const SolveOptions& options);

class Result {
 public:
  Result(std::shared_ptr<RunState> state, int solve, kav::RunOutcome outcome, const char* stopKey);

  const kav::FlowCase& flow() const { return frozen_ ? *frozen_ : state_->run.flowCase(); }
  kav::FlowCase& flow() { return frozen_ ? *frozen_ : state_->run.flowCase(); }

  const kav::RunOutcome& outcome() const { return outcome_; }
  // The outcome line: "Converged after 14 iterations (largest residual 8.785E-06)".
  const std::string& line() const { return line_; }
  // The summary as the batch's --summary writes it.
  const std::string& summaryText() const { return summary_; }

  // The next solve of the run, which must not have gone on from this result already.
  std::shared_ptr<Result> continueSolve(const SolveOptions& options);

  // Writes the output of the registry's kind named kind under option, to path; the
  // names of the files written (an export writes several).
  std::vector<std::string> write(kav::OutputOption option, const std::string& kind, const std::string& path,
                                 const kav::PictureOptions& picture = {});

 private:
  std::shared_ptr<RunState> state_;
  int solve_;  // which solve of the run
  std::optional<kav::FlowCase> frozen_;
  kav::RunOutcome outcome_;
  std::string line_;
  std::string summary_;
};

}  // namespace kavpy
