#include "common/cores.hpp"

#include <sched.h>

namespace kav {

std::string threadsRefusal(std::string_view option, std::string_view value) {
  return std::string(option) + " needs a whole number from 1 to " + std::to_string(kMostThreads) + ", not " +
         std::string(value);
}

int usableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
  const int n = CPU_COUNT(&set);
  return n > 0 ? n : 1;
}

}  // namespace kav
