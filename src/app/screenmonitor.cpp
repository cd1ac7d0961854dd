#include "app/screenmonitor.hpp"

#include <string>

#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "ui/fileerror.hpp"
#include "ui/keys.hpp"
#include "ui/messages.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"
#include "ui/wrapwords.hpp"

namespace kav {

void ScreenMonitor::started() { WCLEAR(scr_, WCALC); }

void ScreenMonitor::progress(std::string_view line) { run_.io().units.write(WCALC, line); }

// Also what keeps the window's progress on the terminal at the frame pace.
bool ScreenMonitor::stopRequested() { return ESCPRESSED(scr_); }

// The last lines (any warning, and how the solve ended, broken at blanks to fit the
// window) stay on the screen until the user has seen them; Esc goes straight back to
// the menu.
void ScreenMonitor::finished(SolveEnd end) {
  if (end == SolveEnd::Interrupted) return;
  const FlowCase& c = run_.flowCase();
  for (const std::string& part : wrapWords(outcomeLine(c, end), WWIDTH(scr_, WCALC))) progress(" " + part);
  if (end == SolveEnd::Diverged) {
    if (const std::string hint = divergenceHint(c); !hint.empty()) progress(" " + hint);
  }
  PAUSEW(scr_, WCALC);
  CURSOROFF(scr_);
}

void ScreenMonitor::filesFailed(const FileErrors& failed) { FILEERRORBOX(scr_, failed, WMSG); }

}  // namespace kav
