#include "views/filemenu.hpp"

#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/fixedtext.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "files/datafile.hpp"
#include "files/export.hpp"
#include "files/fieldfile.hpp"
#include "ui/editor.hpp"
#include "ui/fileerror.hpp"
#include "ui/filepicker.hpp"
#include "ui/messages.hpp"
#include "ui/screencells.hpp"
#include "ui/selectvar.hpp"
#include "ui/submenu.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

void note(Screen& scr, const std::string& text) { MESSAGE(scr, {text}, 1, true, WMSG); }

void loadField(Screen& scr, FlowCase& c) {
  std::string name(80, ' ');
  bool exists = false;
  FILE(scr, name, ".SAV", "*.*", exists, WDIR, WPICK);
  std::string shown(trimmed(name));
  if (shown.empty()) return;
  if (!exists) {
    note(scr, "File [" + shown + "] doesn't exist");
    return;
  }
  const Text12 chosen = FIELDNAME(shown);
  INFIELD(c, chosen.str());
  c.FLDIN = chosen;
  note(scr, "Flow field read in... ");
}

void saveField(Screen& scr, FlowCase& c) {
  WCLEAR(scr, WFNAME);
  CURSORON(scr);
  WLINE(scr, WFNAME, " File name [" + c.FLDOUT.str() + "] ? ");
  std::string typed;
  bool escaped = false;
  INPUTCHR(scr, WFNAME, typed, escaped, 80);
  CURSOROFF(scr);
  if (escaped) return;
  std::string name(trimmed(typed));
  // The name that failed is not offered again as the default: FLDOUT changes only
  // once the save is done.
  const Text12 target = name.empty() ? c.FLDOUT : FIELDNAME(name);
  OUTFIELD(c, target.str());
  c.FLDOUT = target;
  note(scr, "Flow field saved... ");
}

void variableFiles(Screen& scr, const FlowCase& c) {
  for (;;) {
    RESETBKG(scr, WBACK, WINPUT);
    MESSAGET(scr, "Data file output ", WINPUT);
    WLINE(scr, WINPUT, "");
    int IVAR = SELECTVAR(scr);
    if (IVAR == 999) return;
    CURSORON(scr);
    WLINE(scr, WINPUT, " Enter data field basename [Enter aborts]: ");
    std::string typed;
    bool escaped = false;
    INPUTCHR(scr, WINPUT, typed, escaped, 80);
    CURSOROFF(scr);
    if (trimmed(typed).empty()) continue;
    WLINE(scr, WINPUT, " Creating data file(s)...");
    const std::string base = EXPBASE(typed);
    try {
      for (const ExportFile& f : exportFiles(IVAR)) {
        f.write(c, base);
        WLINE(scr, WINPUT, " File [" + base + f.label + "] created.");
      }
    } catch (const FileError& e) {
      FILEERRORBOX(scr, e, WMSG);
      continue;
    }
    PAUSEW(scr, WINPUT);
  }
}

}  // namespace

void FILEMENU(Screen& scr, FlowCase& c) {
  const std::vector<std::string> texts = {" Variable file ", " Read Flow field ", " Save Flow field ", " Main Menu "};
  const std::vector<std::string> helps = {"Save variable field in file for post-processing",
                                          "Read a previously saved flow field.",
                                          "Save current calculation status in file.", "Return to main menu"};
  SUBMENU(scr, "File Menu", texts, helps, {3, 1, 2, 5}, WSUB, [&scr, &c](int choice) {
    switch (choice) {
      case 1:
        loadField(scr, c);
        break;
      case 2:
        saveField(scr, c);
        break;
      case 3:
        variableFiles(scr, c);
        break;
      case 5:
        return false;
      default:
        break;
    }
    return true;
  });
}

}  // namespace kav
