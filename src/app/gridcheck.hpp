#pragma once
// The grid capacity: its check (the message lines for a grid beyond the capacity the
// run holds) and the line that names it.
#include <string>
#include <string_view>
#include <vector>

#include "core/flowstate.hpp"

namespace kav {

// Empty when the case's NPTX and NPTY are within its capacity (MAXNODES); otherwise
// the three lines of the message.
std::vector<std::string> gridCheckMessage(const FlowCase& c);

// What to do about a grid gridCheckMessage refuses, said after it: "the problem has
// 60 x 60 nodes; this run holds 48 x 48: add --max-nodes 60", or that no capacity
// holds it. option: as capacityHint's.
std::string gridCapacityHint(const FlowCase& c, std::string_view option = "--max-nodes ");

// "Max gridsize : [ 48 x  48]" for the capacity 48.
std::string gridCapacityLine(int capacity);

}  // namespace kav
