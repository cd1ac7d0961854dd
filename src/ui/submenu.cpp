#include "ui/submenu.hpp"

#include "common/error.hpp"
#include "common/unitnumbers.hpp"
#include "ui/fileerror.hpp"
#include "ui/menu.hpp"
#include "ui/screencells.hpp"

namespace kav {

void SUBMENU(std::string_view title, const std::vector<std::string>& texts, const std::vector<std::string>& descs,
             const std::vector<int>& values, int window, const std::function<bool(int)>& act) {
  ScreenBuffer screen;
  SCRSAVE(screen);
  for (;;) {
    SCRRESTORE(screen);
    int choice = MENU(title, texts, descs, values, static_cast<int>(values.size()), true, window);
    try {
      if (!act(choice)) return;
    } catch (const FileError& e) {
      FILEERRORBOX(e, WMSG);
    }
  }
}

}  // namespace kav
