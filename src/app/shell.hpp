#pragma once
// The application shell: start-up, the main menu loop, the window set, the grid
// check and the About box.
#include "app/problemsource.hpp"
#include "app/programend.hpp"
#include "core/flowstate.hpp"
#include "core/solvemonitor.hpp"
#include "run/run.hpp"
#include "ui/screen.hpp"
#include "views/viewsession.hpp"

namespace kav {

// What the main menu's items run on the run's case; a test puts its own in their
// place. The solve reports to the screen's monitor; it may throw SolveRefused.
struct MainMenuActions {
  void (*fileMenu)(Screen& scr, FlowCase& c);
  void (*problemMenu)(ViewSession& v, FlowCase& c, const ScreenBuffer& screen, const ProblemSource& source);
  void (*viewMenu)(ViewSession& v, FlowCase& c);
  SolveEnd (*solve)(Run& run, SolveMonitor& monitor);
};
// The program's own: the file, problem and view menus, and the run's solve.
MainMenuActions screenActions();

// Start-up and the main loop; returns the exit status when the user leaves (Exit,
// Esc in the start-up About box, a grid too large). A FileError while reading the
// problem at start-up leaves it: the caller gives the terminal back and says why. The
// problem starts as source gives it.
int MAIN(ViewSession& v, Run& run, const MainMenuActions& actions, const ProblemSource& source = {});

// Defines every window of the program and titles it.
void WININIT(Screen& scr);
// Returns when the grid of c fits the arrays; otherwise says so and ends the program.
void TESTGRD(Screen& scr, const FlowCase& c, const ScreenBuffer& screen);
// The About box, naming the run's grid capacity, for up to 3 seconds or a key; at
// start-up Esc ends the program.
void ABOUT(Screen& scr, bool startup, int capacity, const ScreenBuffer& screen);

// The help text, found beside the program (the build puts it there), a page at a
// time in the help window; "Help file not found... " when it is not there.
constexpr const char* kHelpFile = "KAVITRON.HLP";
void HELP(Screen& scr);

}  // namespace kav
