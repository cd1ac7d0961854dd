#pragma once
// The run summary: one JSON object with the case, how the solve ended and the cavity
// quantities, for scripts and parameter studies.
#include <string>
#include <vector>

#include "core/contro.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

struct RunOutcome {
  SolveEnd end = SolveEnd::Converged;
  int exitStatus = 0;
  double wallTime = 0.0;  // seconds spent solving
};

// The summary of the case as text (keys in a fixed order, two-space indent).
std::string summaryText(const FlowCase& c, const RunOutcome& outcome);

// The keys of the summary's outcome and of its quantities, in their order: the columns a
// study's table takes from it, and what a grid study studies.
std::vector<std::string> summaryOutcomeKeys();
std::vector<std::string> summaryQuantityKeys();

// Writes summaryText through a temporary and a rename; throws FileError naming path.
void writeSummary(const FlowCase& c, const RunOutcome& outcome, const std::string& path);

}  // namespace kav
