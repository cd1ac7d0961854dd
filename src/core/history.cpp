#include "core/history.hpp"

#include <algorithm>

#include "core/flowstate.hpp"

namespace kav {

void reserveHistory() {
  if (!HISTORY.enabled) return;
  const std::size_t steps = STEADY ? 1 : static_cast<std::size_t>(std::max(1, NTSMAX - NTSTEP));
  const std::size_t want = HISTORY.rows.size() + steps * static_cast<std::size_t>(std::max(1, MAXIT));
  HISTORY.rows.reserve(std::min(want, kHistoryRoom));
}

void appendHistory() {
  if (!HISTORY.enabled || HISTORY.rows.size() == HISTORY.rows.capacity()) return;
  HISTORY.rows.push_back(HistoryRow{NTSTEP, NITER, RESU, RESV, RESM, REST, UVEL(IMON, JMON), VVEL(IMON, JMON),
                                    PRESS(IMON, JMON), TEMP(IMON, JMON)});
}

}  // namespace kav
