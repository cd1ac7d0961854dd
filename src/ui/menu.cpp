#include "ui/menu.hpp"

#include <algorithm>

#include "ui/menuitems.hpp"
#include "ui/messages.hpp"
#include "ui/screencells.hpp"
#include "ui/window.hpp"

namespace kav {

int MENU(std::string_view title, const std::vector<std::string>& texts, const std::vector<std::string>& descs,
         const std::vector<int>& values, int count, bool fixedHelp, int window) {
  count = std::clamp(count, 0, static_cast<int>(std::min({texts.size(), descs.size(), values.size()})));
  int w = 0;
  for (int i = 0; i < count; ++i) w = std::max(w, static_cast<int>(trimmed(texts[i]).size()) + 1);

  const WindowDim d = WGETDIM(window);
  const int bottom = d.top + count + 3;
  WDEFINE(window, d.top, d.left, bottom, d.left + w + 3, d.frame, d.attr);
  if (!trimmed(title).empty()) SETITLE(window, title);
  WCLEAR(window);

  if (fixedHelp) MHELPAT(22, 3);
  else MHELPAT(bottom - 1, d.left + 1);
  SETATTR(d.attr);
  for (int i = 0; i < count; ++i) {
    std::string text = texts[i].substr(0, w);
    text.resize(w, ' ');
    MITEM(text, d.top + 2 + i, d.left + 2, values[i], descs[i]);
  }
  int chosen = 0;
  std::string scratch = " ";
  MSELECT(chosen, scratch, VIDEOMODE() == 7 ? 15 : d.attr, 3);
  SETATTR(7);
  return chosen;
}

}  // namespace kav
