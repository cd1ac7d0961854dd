#include "core/history.hpp"

#include <algorithm>

#include "core/flowstate.hpp"
#include "core/solveend.hpp"

namespace kav {

template <class R>
void reserveHistory(BasicFlowCase<R>& c) {
  c.RECENT.iterations.make(kRecentIterations);
  c.RECENT.steps.make(kRecentSteps);
  if (!c.HISTORY.enabled) return;
  const std::size_t steps = c.STEADY ? 1 : static_cast<std::size_t>(std::max(1, c.NTSMAX - c.NTSTEP));
  const std::size_t want = c.HISTORY.rows.size() + steps * static_cast<std::size_t>(std::max(1, c.MAXIT));
  c.HISTORY.rows.reserve(std::min(want, kHistoryRoom));
}

template <class R>
HistoryRow historyRow(const BasicFlowCase<R>& c) {
  return {c.NTSTEP,
          c.NITER,
          float(c.RESU),
          float(c.RESV),
          float(c.RESM),
          float(c.REST),
          float(c.UVEL(c.IMON, c.JMON)),
          float(c.VVEL(c.IMON, c.JMON)),
          float(c.PRESS(c.IMON, c.JMON)),
          float(c.TEMP(c.IMON, c.JMON))};
}

template <class R>
void appendHistory(BasicFlowCase<R>& c) {
  const HistoryRow row = historyRow(c);
  RecentHistory& recent = c.RECENT;
  recent.iterations.put(row);
  const float largest = largestResidual(c);
  if (largest < recent.least) {
    recent.least = largest;
    recent.leastAt = c.NITER;
  }
  if (!c.HISTORY.enabled || c.HISTORY.rows.size() == c.HISTORY.rows.capacity()) return;
  c.HISTORY.rows.push_back(row);
}

template <class R>
void appendTimeStep(BasicFlowCase<R>& c) {
  c.RECENT.steps.put(StepRow{float(c.TIMEV), float(c.UVEL(c.IMON, c.JMON)), float(c.VVEL(c.IMON, c.JMON)),
                             float(c.PRESS(c.IMON, c.JMON)), float(c.TEMP(c.IMON, c.JMON))});
}

void clearRecentIterations(RecentHistory& recent) {
  recent.iterations.clear();
  recent.least = std::numeric_limits<float>::infinity();
  recent.leastAt = 0;
  recent.terms.measured = false;
}

void clearRecent(RecentHistory& recent) {
  clearRecentIterations(recent);
  recent.steps.clear();
}

template void reserveHistory(FlowCase&);
template void reserveHistory(FlowCaseD&);
template HistoryRow historyRow(const FlowCase&);
template HistoryRow historyRow(const FlowCaseD&);
template void appendHistory(FlowCase&);
template void appendHistory(FlowCaseD&);
template void appendTimeStep(FlowCase&);
template void appendTimeStep(FlowCaseD&);

}  // namespace kav
