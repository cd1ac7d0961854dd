#include "views/filemenu.hpp"

#include <string>
#include <vector>

#include "common/error.hpp"
#include "common/fixedtext.hpp"
#include "common/unitnumbers.hpp"
#include "common/units.hpp"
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

void note(const std::string& text) { MESSAGE({text}, 1, true, WMSG); }

void loadField() {
  std::string name(80, ' ');
  bool exists = false;
  FILE(name, ".SAV", "*.*", exists, WDIR, WPICK);
  std::string shown(trimmed(name));
  if (shown.empty()) return;
  if (!exists) {
    note("File [" + shown + "] doesn't exist");
    return;
  }
  const Text12 chosen = FIELDNAME(shown);
  INFIELD(FLOWCASE, chosen.str());
  FLDIN = chosen;
  note("Flow field read in... ");
}

void saveField() {
  WCLEAR(WFNAME);
  CURSORON();
  writeUnit(WFNAME, " File name [" + FLDOUT.str() + "] ? ");
  std::string typed;
  bool escaped = false;
  INPUTCHR(WFNAME, typed, escaped, 80);
  CURSOROFF();
  if (escaped) return;
  std::string name(trimmed(typed));
  // The name that failed is not offered again as the default: FLDOUT changes only
  // once the save is done.
  const Text12 target = name.empty() ? FLDOUT : FIELDNAME(name);
  OUTFIELD(FLOWCASE, target.str());
  FLDOUT = target;
  note("Flow field saved... ");
}

void variableFiles() {
  for (;;) {
    RESETBKG(WBACK, WINPUT);
    MESSAGET("Data file output ", WINPUT);
    writeUnit(WINPUT, "");
    int IVAR = SELECTVAR();
    if (IVAR == 999) return;
    CURSORON();
    writeUnit(WINPUT, " Enter data field basename [Enter aborts]: ");
    std::string typed;
    bool escaped = false;
    INPUTCHR(WINPUT, typed, escaped, 80);
    CURSOROFF();
    if (trimmed(typed).empty()) continue;
    writeUnit(WINPUT, " Creating data file(s)...");
    const std::string base = EXPBASE(typed);
    try {
      for (const ExportFile& f : exportFiles(IVAR)) {
        f.write(FLOWCASE, base);
        writeUnit(WINPUT, " File [" + base + f.label + "] created.");
      }
    } catch (const FileError& e) {
      FILEERRORBOX(e, WMSG);
      continue;
    }
    PAUSEW(WINPUT);
  }
}

}  // namespace

void FILEMENU() {
  const std::vector<std::string> texts = {" Variable file ", " Read Flow field ", " Save Flow field ", " Main Menu "};
  const std::vector<std::string> helps = {"Save variable field in file for post-processing",
                                          "Read a previously saved flow field.",
                                          "Save current calculation status in file.", "Return to main menu"};
  SUBMENU("File Menu", texts, helps, {3, 1, 2, 5}, WSUB, [](int choice) {
    switch (choice) {
      case 1:
        loadField();
        break;
      case 2:
        saveField();
        break;
      case 3:
        variableFiles();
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
