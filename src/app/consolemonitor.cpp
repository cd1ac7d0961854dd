#include "app/consolemonitor.hpp"

#include <cstdio>

#include "ui/keys.hpp"

namespace kav {

// With no keyboard, true only when Ctrl-C came since the last ask.
bool ConsoleMonitor::stopRequested() { return ESCPRESSED(); }

void ConsoleMonitor::finished(SolveEnd end) {
  std::printf("%s\n", outcomeLine(end, "Ctrl-C").c_str());
  if (end == SolveEnd::Diverged) {
    std::fflush(stdout);
    std::fprintf(stderr, "kavitron: %s\n", outcomeLine(end).c_str());
  }
}

}  // namespace kav
