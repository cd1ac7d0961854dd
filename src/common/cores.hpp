#pragma once
// The processors this process may run on, and the threads a run may be given.
#include <string>
#include <string_view>

namespace kav {

// The most threads a run takes (--threads, Case.solve(threads=)).
inline constexpr int kMostThreads = 256;

// "OPTION needs a whole number from 1 to 256, not VALUE".
std::string threadsRefusal(std::string_view option, std::string_view value);

// The cores in the process's affinity mask (taskset, a batch system's allotment), at
// least 1.
int usableCores();

}  // namespace kav
