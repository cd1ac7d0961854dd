#pragma once
// The progress of a parameter study: on a terminal a bar of cases done, failed and
// running with the time left, one line redrawn in place; elsewhere (a pipe, a log
// file) one line for each case as it ends.
#include <chrono>
#include <string>
#include <string_view>

#include "study/cases.hpp"

namespace kav {

struct SweepCounts {
  int total = 0;    // cases of the study
  int done = 0;     // finished, this call or an earlier one
  int failed = 0;
  int running = 0;
};

// The bar's line for counts, width characters at most; secondsLeft < 0 when not known yet.
std::string progressLine(const SweepCounts& c, double secondsLeft, int width);

// The line of a case that ended: "[3/64] NAME=VALUE: converged, 120 iterations, 0.4 s".
std::string caseEndLine(const SweepCounts& c, const std::string& folder, const CaseResult& r);

class Progress {
 public:
  // Draws the bar on standard error when it is a terminal.
  explicit Progress(const SweepCounts& start);
  bool terminal() const { return terminal_; }
  void update(const SweepCounts& c);
  // A case ended; c counts it already.
  void caseEnded(const SweepCounts& c, const std::string& folder, const CaseResult& r);
  // The bar's last line, ended, on a terminal.
  void finish(const SweepCounts& c);
  // A line of its own (the program's one-line message with complain): the bar's
  // line cleared first on a terminal, and drawn again at the next update.
  void say(std::string_view line) const;
  void complain(std::string_view what) const;

 private:
  double secondsLeft(const SweepCounts& c) const;

  bool terminal_;
  int startFinished_;  // done and failed when this call began
  std::chrono::steady_clock::time_point started_;
};

}  // namespace kav
