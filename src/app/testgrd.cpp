#include "app/gridcheck.hpp"
#include "app/shell.hpp"
#include "common/unitnumbers.hpp"
#include "ui/messages.hpp"
#include "ui/screencells.hpp"

namespace kav {

void TESTGRD(const FlowCase& c, const ScreenBuffer& screen) {
  std::vector<std::string> lines = gridCheckMessage(c);
  if (lines.empty()) return;
  MESSAGE(lines, 3, true, WMSG);
  // The problem was refused: a script running the program should hear of it.
  endProgram(screen, 1);
}

}  // namespace kav
