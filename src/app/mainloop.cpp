#include <string>
#include <vector>

#include "app/shell.hpp"
#include "common/error.hpp"
#include "common/fixedtext.hpp"
#include "common/units.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "core/geom.hpp"
#include "graphics/viewmenu.hpp"
#include "graphics/zoomwindow.hpp"
#include "problem/conditions.hpp"
#include "problem/input.hpp"
#include "ui/menu.hpp"
#include "ui/messages.hpp"
#include "ui/prompt.hpp"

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

void notBuilt(const char* what) { MESSAGE({std::string(what) + " is not available yet."}, 1, true, WMSG); }
void noFileMenu() { notBuilt("The file menu"); }
void noProblemMenu() { notBuilt("The problem menu"); }

MainMenuActions g_actions{noFileMenu, noProblemMenu, VIEWMENU, CONTRO};

// A file that could not be used: its name and the reason, and the program goes on.
void fileErrorBox(const FileError& e) {
  const int width = WGETDIM(WMSG).right - WGETDIM(WMSG).left - 2;
  std::vector<std::string> lines{("Cannot use the file " + e.file()).substr(0, width)};
  std::string reason = e.reason();
  while (!reason.empty() && lines.size() < 3) {
    std::string part = reason.substr(0, width);
    if (reason.size() > static_cast<size_t>(width)) {
      size_t cut = part.rfind(' ');
      if (cut != std::string::npos && cut > 0) part.resize(cut);
    }
    reason.erase(0, part.size());
    while (!reason.empty() && reason[0] == ' ') reason.erase(0, 1);
    lines.push_back(part);
  }
  MESSAGE(lines, static_cast<int>(lines.size()), true, WMSG);
}

void solve() {
  CURSOROFF();
  // A solve that ran to its end keeps its last lines (and any warning) on the screen
  // until the user has seen them; Esc goes straight back to the menu.
  if (g_actions.solve() != SolveEnd::Interrupted) {
    PAUSEW(WCALC);
    CURSOROFF();
  }
}

void dispatch(int choice, const ScreenBuffer& screen) {
  switch (choice) {
    case 1:
      g_actions.fileMenu();
      break;
    case 2:
      g_actions.problemMenu();
      TESTGRD(screen);
      break;
    case 3:
      g_actions.viewMenu();
      break;
    case 4:
      solve();
      break;
    case 5:
      MESSAGE({"Help file not found... "}, 1, true, WMSG);
      break;
    case 6:
      ABOUT(false, screen);
      break;
    case 999:
      if (YORN({"Exit from KAVITRON?"}, 1, {"[ Yes ]", "[ No  ]"}, 2, WSEL) == 1) endProgram(screen, 0);
      break;
    default:
      break;
  }
}

}  // namespace

MainMenuActions& mainMenuActions() { return g_actions; }
void resetMainMenuActions() { g_actions = MainMenuActions{noFileMenu, noProblemMenu, VIEWMENU, CONTRO}; }

void endProgram(const ScreenBuffer& screen, int status) {
  SCRRESTORE(screen);
  CURSORON();
  closeAllUnits();
  throw ProgramEnd{status};
}

int MAIN() {
  ScreenBuffer screen;
  try {
    SCRSAVE(screen);
    WININIT();
    CURSOROFF();
    std::vector<std::string> labels, helps;
    std::vector<int> values;
    for (const MainItem& it : kMainMenu) {
      labels.emplace_back(it.label.full());
      helps.emplace_back(it.help.full());
      values.push_back(it.value);
    }
    ABOUT(true, screen);
    INPUT();
    TESTGRD(screen);
    FRESH = true;
    REINIT = true;
    ZOOMINIT();

    for (;;) {
      RESETBKG(WBACK, 0);
      int choice = MENU("Main Menu", labels, helps, values, static_cast<int>(values.size()), true, WMAIN);
      if (REINIT) {
        GEOM();
        INIT();
        PROPS();
        REINIT = false;
      }
      try {
        dispatch(choice, screen);
      } catch (const FileError& e) {
        fileErrorBox(e);
      }
    }
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace kav
