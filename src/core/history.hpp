#pragma once
// The residual history of a run (the case's HISTORY): one row per outer iteration, kept
// only when a table or picture of it was asked for. The room is reserved before the iterations start, so
// appending allocates nothing; rows past the reserved room are dropped.
#include <cstddef>
#include <vector>

#include "core/flowcasefwd.hpp"

namespace kav {

struct HistoryRow {
  int NTSTEP, NITER;
  float RESU, RESV, RESM, REST;  // normalised residuals (rounded to float in double precision)
  float UMON, VMON, PMON, TMON;  // field values at the monitoring node
};

struct ResidualHistory {
  bool enabled = false;
  std::vector<HistoryRow> rows;
};

// Before the iteration loop: room for every iteration the solve may still run, at most
// kHistoryRoom rows in all.
template <class R>
void reserveHistory(BasicFlowCase<R>& c);
// In the loop, after the residuals are normalised.
template <class R>
void appendHistory(BasicFlowCase<R>& c);

constexpr std::size_t kHistoryRoom = std::size_t{1} << 22;

}  // namespace kav
