#include <string>
#include <vector>

#include "app/probmenu.hpp"
#include "app/screenmonitor.hpp"
#include "app/shell.hpp"
#include "common/error.hpp"
#include "common/fixedtext.hpp"
#include "common/unitnumbers.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "ui/fileerror.hpp"
#include "ui/menu.hpp"
#include "ui/messages.hpp"
#include "ui/prompt.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"
#include "views/caseview.hpp"
#include "views/filemenu.hpp"
#include "views/viewmenu.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

struct MainItem {
  Text<13> label;
  Text<49> help;
  int value;
};

const MainItem kMainMenu[] = {
    {" File Utils", "Save & load flow fields", 1},
    {" Edit Prob ", "Setup & change problem parameters", 2},
    {" View Fields ", "View current flow fields, contours, etc.", 3},
    {" Solve Prob ", "Start/Continue calculations with current settings", 4},
    {" Help ", "On-line help about this program ", 5},
    {" About ", "Information about KAVITRON  ", 6},
    {" Exit  ", "End KAVITRON session      ", 999},
};

SolveEnd solveRun(Run& run, SolveMonitor& monitor) { return run.solve(monitor); }

void solve(Screen& scr, Run& run, const MainMenuActions& actions) {
  CURSOROFF(scr);
  ScreenMonitor monitor(scr, run);
  try {
    actions.solve(run, monitor);
  } catch (const MultigridRefused& e) {
    MESSAGE(scr, {"Cannot solve by multigrid cycles:", e.what(), "Edit the problem, or start without --multigrid."}, 3,
            true, WMSG);
  } catch (const SolveRefused& e) {
    MESSAGE(scr, {"Cannot continue the run:", e.what(), "Reset the problem to start anew."}, 3, true, WMSG);
  }
}

void dispatch(ViewSession& v, Run& run, const MainMenuActions& actions, int choice, const ScreenBuffer& screen,
              const ProblemSource& source) {
  Screen& scr = v.scr;
  FlowCase& c = run.flowCase();
  switch (choice) {
    case 1:
      actions.fileMenu(scr, c);
      break;
    case 2:
      actions.problemMenu(v, c, screen, source);
      TESTGRD(scr, c, screen);
      break;
    case 3:
      actions.viewMenu(v, c);
      break;
    case 4:
      solve(scr, run, actions);
      break;
    case 5:
      HELP(scr);
      break;
    case 6:
      ABOUT(scr, false, c.MAXNODES, screen);
      break;
    case 999:
      if (YORN(scr, {"Exit from KAVITRON?"}, 1, {"[ Yes ]", "[ No  ]"}, 2, WSEL) == 1) endProgram(scr, screen, 0);
      break;
    default:
      break;
  }
}

}  // namespace

MainMenuActions screenActions() { return MainMenuActions{FILEMENU, PROBMENU, VIEWMENU, solveRun}; }

int MAIN(ViewSession& v, Run& run, const MainMenuActions& actions, const ProblemSource& source) {
  Screen& scr = v.scr;
  FlowCase& c = run.flowCase();
  const WindowLoan windows(scr, run.io().units);
  ScreenBuffer screen;
  try {
    SCRSAVE(scr, screen);
    WININIT(scr);
    CURSOROFF(scr);
    std::vector<std::string> labels, helps;
    std::vector<int> values;
    for (const MainItem& it : kMainMenu) {
      labels.emplace_back(it.label.full());
      helps.emplace_back(it.help.full());
      values.push_back(it.value);
    }
    ABOUT(scr, true, c.MAXNODES, screen);
    loadProblem(c, source);
    TESTGRD(scr, c, screen);
    c.FRESH = true;
    c.REINIT = true;
    ZOOMINIT(caseView(c), v.PLOTWIN);

    for (;;) {
      RESETBKG(scr, WBACK, 0);
      int choice = MENU(scr, "Main Menu", labels, helps, values, static_cast<int>(values.size()), true, WMAIN);
      run.reinitIfPending();
      try {
        dispatch(v, run, actions, choice, screen, source);
      } catch (const FileError& e) {
        FILEERRORBOX(scr, e, WMSG);
      }
    }
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace kav
