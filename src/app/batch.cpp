#include "app/batch.hpp"

#include <cstdio>

#include "app/gridcheck.hpp"
#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "problem/input.hpp"

namespace kav {

int runBatch(const Options&) {
  try {
    INPUT();
  } catch (const FileError& e) {
    std::fprintf(stderr, "kavitron: %s\n", e.what());
    return 1;
  }
  std::vector<std::string> grid = gridCheckMessage();
  if (!grid.empty()) {
    for (const std::string& l : grid) std::fprintf(stderr, "kavitron: %s\n", l.c_str());
    return 1;
  }
  FRESH = true;
  REINIT = true;
  return 0;
}

}  // namespace kav
