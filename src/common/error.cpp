#include "common/error.hpp"

#include <cstring>

namespace kav {

std::string osReason(int err) { return std::strerror(err); }

}  // namespace kav
