#pragma once
// The orderly end of the interactive program, from wherever the user leaves it.
#include "ui/screen.hpp"

namespace kav {

// Thrown to end the program in an orderly way (screen restored); MAIN returns its
// status, and its caller closes the run's files.
struct ProgramEnd {
  int status = 0;
};

// Restores the screen saved at start-up, shows the cursor and ends the program with
// status.
[[noreturn]] void endProgram(Screen& scr, const ScreenBuffer& screen, int status);

}  // namespace kav
