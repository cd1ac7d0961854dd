#include "app/programend.hpp"

namespace kav {

void endProgram(Screen& scr, const ScreenBuffer& screen, int status) {
  SCRRESTORE(scr, screen);
  CURSORON(scr);
  throw ProgramEnd{status};
}

}  // namespace kav
