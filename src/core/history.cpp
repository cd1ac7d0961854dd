#include "core/history.hpp"

#include <algorithm>

#include "core/flowstate.hpp"

namespace kav {

void reserveHistory(FlowCase& c) {
  if (!c.HISTORY.enabled) return;
  const std::size_t steps = c.STEADY ? 1 : static_cast<std::size_t>(std::max(1, c.NTSMAX - c.NTSTEP));
  const std::size_t want = c.HISTORY.rows.size() + steps * static_cast<std::size_t>(std::max(1, c.MAXIT));
  c.HISTORY.rows.reserve(std::min(want, kHistoryRoom));
}

void appendHistory(FlowCase& c) {
  if (!c.HISTORY.enabled || c.HISTORY.rows.size() == c.HISTORY.rows.capacity()) return;
  c.HISTORY.rows.push_back(HistoryRow{c.NTSTEP, c.NITER, c.RESU, c.RESV, c.RESM, c.REST, c.UVEL(c.IMON, c.JMON),
                                    c.VVEL(c.IMON, c.JMON), c.PRESS(c.IMON, c.JMON), c.TEMP(c.IMON, c.JMON)});
}

}  // namespace kav
