#include "core/history.hpp"

#include <algorithm>

#include "core/flowstate.hpp"

namespace kav {

void reserveHistory(const FlowCase& c) {
  if (!HISTORY.enabled) return;
  const std::size_t steps = c.STEADY ? 1 : static_cast<std::size_t>(std::max(1, c.NTSMAX - c.NTSTEP));
  const std::size_t want = HISTORY.rows.size() + steps * static_cast<std::size_t>(std::max(1, c.MAXIT));
  HISTORY.rows.reserve(std::min(want, kHistoryRoom));
}

void appendHistory(const FlowCase& c) {
  if (!HISTORY.enabled || HISTORY.rows.size() == HISTORY.rows.capacity()) return;
  HISTORY.rows.push_back(HistoryRow{c.NTSTEP, c.NITER, c.RESU, c.RESV, c.RESM, c.REST, c.UVEL(c.IMON, c.JMON),
                                    c.VVEL(c.IMON, c.JMON), c.PRESS(c.IMON, c.JMON), c.TEMP(c.IMON, c.JMON)});
}

}  // namespace kav
