#include "common/capacity.hpp"

#include <algorithm>

namespace kav {

std::string capacityRefusal(std::string_view option, std::string_view value) {
  return std::string(option) + " needs a whole number from " + std::to_string(kMinCapacity) + " to " +
         std::to_string(kMaxCapacity) + ", not " + std::string(value);
}

std::string capacityHint(long nx, long ny, int capacity, std::string_view option) {
  const long most = std::max(nx, ny);
  if (most > kMaxCapacity) {
    return "no run holds more than " + std::to_string(kMaxCapacity) + " x " + std::to_string(kMaxCapacity);
  }
  return "this run holds " + std::to_string(capacity) + " x " + std::to_string(capacity) + ": add " +
         std::string(option) + std::to_string(most);
}

}  // namespace kav
