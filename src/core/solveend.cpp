#include "core/solveend.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/numform.hpp"
#include "core/flowstate.hpp"

namespace kav {
namespace {

template <class R>
std::string residualText(const BasicFlowCase<R>& c) {
  return " (largest residual " + bareE(largestResidual(c), 3) + ")";
}

template <class R>
std::string stepText(const BasicFlowCase<R>& c, const char* joint) {
  return c.STEADY ? std::string() : std::string(joint) + "time step " + std::to_string(c.NTSTEP);
}

// A time-marching run whose earlier steps stopped at the iteration limit did not
// converge, whatever its last step did.
template <class R>
std::string unconvergedStepsText(const BasicFlowCase<R>& c) {
  if (c.STEADY || c.NTSUNC == 0) return {};
  return "; " + std::to_string(c.NTSUNC) + " of " + std::to_string(c.NTSRUN) +
         (c.NTSRUN == 1 ? " time step" : " time steps") + " stopped at the iteration limit";
}

template <class R>
std::string endText(const BasicFlowCase<R>& c, SolveEnd end, const char* stopKey) {
  const std::string n = std::to_string(c.NITER);
  // Why it did not converge, of the solve's last time step: before the count of the others.
  const std::string why = diagnosisText(c.FINDINGS.diagnosis, c.NITER);
  switch (end) {
    case SolveEnd::Converged:
      return "Converged after " + n + (c.NITER == 1 ? " iteration" : " iterations") + stepText(c, " in ") +
             residualText(c) + unconvergedStepsText(c);
    case SolveEnd::IterationLimit:
      // The counter is the run's: a solve continuing a run already at its limit runs one
      // iteration and stops again, past the limit.
      if (c.NITER > c.MAXIT)
        return "Stopped at the iteration limit: " + n + " iterations in all, limit " + std::to_string(c.MAXIT) +
               stepText(c, " in ") + residualText(c) + why + unconvergedStepsText(c);
      return "Stopped at the iteration limit " + n + stepText(c, " in ") + residualText(c) + why +
             unconvergedStepsText(c);
    case SolveEnd::Interrupted:
      return std::string("Stopped by ") + stopKey + " at iteration " + n + stepText(c, " of ");
    case SolveEnd::Diverged:
      return "Diverged at iteration " + n + stepText(c, " of ") + why;
    case SolveEnd::Stalled:
      return "Stopped at iteration " + n + stepText(c, " in ") + residualText(c) + why;
  }
  return {};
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
    case SolveEnd::Stalled:
      return "stalled";
  }
  return "unknown";
}

template <class R>
float largestResidual(const BasicFlowCase<R>& c) {
  float largest = 0.0F;
  for (float r : {float(c.RESU), float(c.RESV), float(c.RESM), float(c.REST)})
    largest = std::isnan(r) || std::isnan(largest) ? NAN : std::max(largest, r);
  return largest;
}

template <class R>
std::string outcomeLine(const BasicFlowCase<R>& c, SolveEnd end, const char* stopKey) {
  return endText(c, end, stopKey) + marchText(c.FINDINGS.march);
}

template <class R>
std::string outcomeAdvice(const BasicFlowCase<R>& c) {
  const SolveDiagnosis& d = c.FINDINGS.diagnosis;
  if (d.kind != Diagnosis::Diverged) return diagnosisAdvice(d, c.NITER);
  const std::string hint = divergenceHint(c);
  return hint.empty() ? "smaller relaxation factors URFU and URFV" : hint;
}

template <class R>
std::string divergenceHint(const BasicFlowCase<R>& c) {
  const bool u = c.URFU >= 1.0F, v = c.URFV >= 1.0F;
  if (!u && !v) return {};
  if (u && v) return "URFU and URFV at 1 or more: try relaxation factors below 1, say 0.7";
  return std::string(u ? "URFU" : "URFV") + " at 1 or more: try a relaxation factor below 1, say 0.7";
}

template float largestResidual(const FlowCase&);
template float largestResidual(const FlowCaseD&);
template std::string outcomeLine(const FlowCase&, SolveEnd, const char*);
template std::string outcomeLine(const FlowCaseD&, SolveEnd, const char*);
template std::string outcomeAdvice(const FlowCase&);
template std::string outcomeAdvice(const FlowCaseD&);
template std::string divergenceHint(const FlowCase&);
template std::string divergenceHint(const FlowCaseD&);

}  // namespace kav
