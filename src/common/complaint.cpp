#include "common/complaint.hpp"

#include <cstdio>
#include <string>

namespace kav {

void complain(std::string_view what) {
  std::fflush(stdout);
  const std::string line = std::string(kComplaintPrefix).append(what).append("\n");
  std::fputs(line.c_str(), stderr);
}

void complainEach(const FileError& e) {
  if (const auto* all = dynamic_cast<const FileErrors*>(&e)) {
    for (const FileError& one : all->each()) complain(one.what());
  } else {
    complain(e.what());
  }
}

}  // namespace kav
