// The Help item: the help text shipped beside the program, paged in the help window.
#include <string>

#include "app/shell.hpp"
#include "common/unitnumbers.hpp"
#include "ui/filehelpers.hpp"
#include "ui/messages.hpp"
#include "ui/runner.hpp"
#include "ui/screencells.hpp"

namespace kav {

void HELP() {
  std::string path;
  bool exists = false;
  CHKEXST(kHelpFile, path, exists);
  if (!exists || !PAGETEXT(path, WHELP)) MESSAGE({"Help file not found... "}, 1, true, WMSG);
  CURSOROFF();
}

}  // namespace kav
