#pragma once
// Filling the residual history of a run (core/residualhistory): the room is reserved
// before the iterations start, so appending allocates nothing; rows past the reserved
// room are dropped.
#include <cstddef>

#include "core/flowcasefwd.hpp"
#include "core/residualhistory.hpp"

namespace kav {

// Before the iteration loop: room for every iteration the solve may still run, at most
// kHistoryRoom rows in all.
template <class R>
void reserveHistory(BasicFlowCase<R>& c);
// The row of the iteration just ended, its residuals normalised.
template <class R>
HistoryRow historyRow(const BasicFlowCase<R>& c);
// In the loop, after the residuals are normalised.
template <class R>
void appendHistory(BasicFlowCase<R>& c);

constexpr std::size_t kHistoryRoom = std::size_t{1} << 22;

}  // namespace kav
