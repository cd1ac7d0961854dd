#include "core/solveend.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/numform.hpp"
#include "core/flowstate.hpp"

namespace kav {
namespace {

std::string residualText() {
  std::string r = formE(largestResidual(), 10, 3);
  r.erase(0, r.find_first_not_of(' '));
  return " (largest residual " + r + ")";
}

std::string stepText(const char* joint) {
  return STEADY ? std::string() : std::string(joint) + "time step " + std::to_string(NTSTEP);
}

}  // namespace

const char* solveEndName(SolveEnd end) {
  switch (end) {
    case SolveEnd::Converged:
      return "converged";
    case SolveEnd::IterationLimit:
      return "iteration_limit";
    case SolveEnd::Interrupted:
      return "interrupted";
    case SolveEnd::Diverged:
      return "diverged";
  }
  return "unknown";
}

float largestResidual() {
  float largest = 0.0F;
  for (float r : {RESU, RESV, RESM, REST}) largest = std::isnan(r) || std::isnan(largest) ? NAN : std::max(largest, r);
  return largest;
}

std::string outcomeLine(SolveEnd end, const char* stopKey) {
  const std::string n = std::to_string(NITER);
  switch (end) {
    case SolveEnd::Converged:
      return "Converged after " + n + (NITER == 1 ? " iteration" : " iterations") + stepText(" in ") +
             residualText();
    case SolveEnd::IterationLimit:
      return "Stopped at the iteration limit " + n + stepText(" in ") + residualText();
    case SolveEnd::Interrupted:
      return std::string("Stopped by ") + stopKey + " at iteration " + n + stepText(" of ");
    case SolveEnd::Diverged:
      return "Diverged at iteration " + n + stepText(" of ");
  }
  return {};
}

}  // namespace kav
