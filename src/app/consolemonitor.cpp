#include "app/consolemonitor.hpp"

#include <cstdio>
#include <memory>
#include <string>

#include "app/interrupts.hpp"
#include "common/complaint.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"

namespace kav {

ConsoleMonitor::ConsoleMonitor(Run& run, bool quiet) : run_(run), quiet_(quiet) {
  run_.io().units.attachOwned(WCALC, std::make_unique<ConsoleSink>());
}

void ConsoleMonitor::progress(std::string_view line) { run_.io().units.write(WCALC, line); }

// With no keyboard, true only when Ctrl-C came since the last ask.
bool ConsoleMonitor::stopRequested() { return interruptTaken(); }

void ConsoleMonitor::finished(SolveEnd end) {
  const FlowCase& c = run_.flowCase();
  std::printf("%s\n", outcomeLine(c, end, "Ctrl-C").c_str());
  if (end == SolveEnd::Diverged) {
    complain(outcomeLine(c, end));
    if (const std::string hint = divergenceHint(c); !hint.empty()) complain(hint);
  }
}

void ConsoleMonitor::filesFailed(const FileErrors& failed) {
  fileFailed_ = true;
  complainEach(failed);
}

}  // namespace kav
