#pragma once
// The grid capacity a run may be given (--max-nodes), and what a message says of a
// grid beyond the one in force.
#include <string>
#include <string_view>

namespace kav {

// The range of --max-nodes.
constexpr int kMinCapacity = 4;
constexpr int kMaxCapacity = 4098;

// "OPTION needs a whole number from 4 to 4098, not VALUE": the refusal of a capacity,
// from the command line (OPTION --max-nodes) or Python (max_nodes).
std::string capacityRefusal(std::string_view option, std::string_view value);

// For a grid of nx x ny nodes above the run's capacity: "this run holds 48 x 48: add
// --max-nodes 60", or, beyond every capacity, "no run holds more than 4098 x 4098".
// option is how the capacity is given where the run was asked for ("max_nodes=" from
// Python).
std::string capacityHint(long nx, long ny, int capacity, std::string_view option = "--max-nodes ");

}  // namespace kav
