#pragma once
// Filling the residual history of a run and its recent iterations and time steps
// (core/residualhistory): the room is reserved before the iterations start, so
// appending allocates nothing; rows past the reserved room are dropped.
#include <cstddef>

#include "core/flowcasefwd.hpp"
#include "core/residualhistory.hpp"

namespace kav {

// Before the iteration loop: room for every iteration the solve may still run, at most
// kHistoryRoom rows in all, and RECENT's room.
template <class R>
void reserveHistory(BasicFlowCase<R>& c);
// The row of the iteration just ended, its residuals normalised.
template <class R>
HistoryRow historyRow(const BasicFlowCase<R>& c);
// In the loop, after the residuals are normalised.
template <class R>
void appendHistory(BasicFlowCase<R>& c);
// When a time step has ended.
template <class R>
void appendTimeStep(BasicFlowCase<R>& c);
// When a time step begins: RECENT's iterations are those of the new step.
void clearRecentIterations(RecentHistory& recent);
// When the run starts afresh or its field was loaded: RECENT holds nothing of before.
void clearRecent(RecentHistory& recent);

constexpr std::size_t kHistoryRoom = std::size_t{1} << 22;

}  // namespace kav
