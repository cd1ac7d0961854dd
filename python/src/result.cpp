#include "result.hpp"

#include <chrono>

#include "app/batch.hpp"
#include "app/outputpaths.hpp"
#include "core/solveend.hpp"
#include "core/solverefused.hpp"
#include "errors.hpp"
#include "monitor.hpp"

namespace kavpy {

namespace py = pybind11;

namespace {

// The exception being raised, with the result the solve reached in its .result.
[[noreturn]] void raiseWith(py::error_already_set& e, const std::shared_ptr<Result>& result) {
  e.value().attr("result") = py::cast(result);
  throw std::move(e);
}

// How a method of Result names what it writes, for its messages.
std::string refusal(kav::OutputOption option, const std::string& kind) {
  switch (option) {
    case kav::OutputOption::Export:
      return "export needs VAR one of " + kav::outputNames(option) + ", not " + kind;
    case kav::OutputOption::Csv:
      return "write_csv needs KIND one of " + kav::outputNames(option) + ", not " + kind;
    case kav::OutputOption::Plot:
      return "plot needs KIND one of " + kav::outputNames(option) +
             " and VAR one of U, V, P, T, DEN, VIS (contours also VORT, PSI), not " + kind;
    case kav::OutputOption::Summary:
    case kav::OutputOption::Vtk:
      break;
  }
  return "no output " + kind;
}

}  // namespace

std::shared_ptr<Result> solveRun(const std::shared_ptr<RunState>& state, const SolveOptions& options) {
  PythonMonitor monitor(options.callback, options.every);
  const int solve = ++state->solves;
  kav::SolveEnd end{};
  const auto started = std::chrono::steady_clock::now();
  try {
    py::gil_scoped_release released;
    state->run.reinitIfPending();
    end = state->run.solve(monitor);
  } catch (const kav::SolveRefused&) {
    --state->solves;  // nothing has changed
    throw;
  }
  const std::chrono::duration<double> solving = std::chrono::steady_clock::now() - started;
  const kav::FlowCase& c = state->run.flowCase();
  auto result = std::make_shared<Result>(state, solve, kav::RunOutcome{end, kav::exitStatus(c, end), solving.count()},
                                         monitor.stoppedByCallback() ? "the callback" : "Ctrl-C");
  try {
    monitor.raisePending();
    if (monitor.filesFailed()) {
      setFileError(*monitor.filesFailed());
      throw py::error_already_set();
    }
  } catch (py::error_already_set& e) {
    raiseWith(e, result);
  }
  return result;
}

Result::Result(std::shared_ptr<RunState> state, int solve, kav::RunOutcome outcome, const char* stopKey)
    : state_(std::move(state)), solve_(solve), outcome_(outcome) {
  line_ = kav::outcomeLine(flow(), outcome.end, stopKey);
  summary_ = kav::summaryText(flow(), outcome);
}

std::shared_ptr<Result> Result::continueSolve(const SolveOptions& options) {
  if (solve_ != state_->solves)
    throw std::runtime_error("the run has gone on from this result already: continue its latest result");
  frozen_ = state_->run.flowCase();
  try {
    return solveRun(state_, options);
  } catch (const kav::SolveRefused&) {
    frozen_.reset();
    throw;
  }
}

std::vector<std::string> Result::write(kav::OutputOption option, const std::string& kind, const std::string& path,
                                       const kav::PictureOptions& picture) {
  std::optional<kav::OutputRequest> r = kav::outputNamed(option, kind);
  if (!r) throw py::value_error(refusal(option, kind));
  r->file = path;
  r->option = path;
  r->picture = picture;
  kav::FlowCase& c = flow();
  if (r->kind->history && !c.HISTORY.enabled)
    throw py::value_error(kind + " needs the residual history, which this run did not keep (history=False)");
  kav::Options opts;
  opts.outputs = {*r};
  kav::checkOutputs(c, state_->run.io(), state_->files, opts);
  std::vector<std::string> written;
  r->kind->write(c, *r, outcome_, [&](const std::string& name) { written.push_back(name); });
  return written;
}

}  // namespace kavpy
