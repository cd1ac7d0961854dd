#include <algorithm>
#include <string>

#include "ui/cp437.hpp"
#include "ui/keys.hpp"
#include "ui/menuitems.hpp"
#include "ui/messages.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"

namespace kav {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string rightAligned(std::string_view text, int width) {
  if (static_cast<int>(text.size()) >= width) return std::string(text.substr(0, width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

void MESSAGE(Screen& scr, const std::vector<std::string>& lines, int count, bool wait, int window) {
  ScreenBuffer saved;
  SCRSAVE(scr, saved);
  const WindowDim d = WGETDIM(scr, window);
  const int w = d.right - d.left - 2;
  count = std::clamp(count, 0, static_cast<int>(lines.size()));
  int longest = 0;
  for (int j = 0; j < count; ++j) longest = std::max(longest, std::max(1, static_cast<int>(trimmed(lines[j]).size())));
  const int x = std::max(0, (w - longest) / 2);

  WCLEAR(scr, window);
  for (int j = 0; j < count; ++j) {
    WSETCUR(scr, window, j + 1, x);
    WPRINT(scr, window, lines[j]);
  }
  BEEP(scr);
  if (!wait) return;

  MHELPAT(scr, d.bottom - 1, d.left + 1);
  SETATTR(scr, d.attr);
  MITEM(scr, "[ Ok ]", d.bottom - 2, d.left + (w - 6) / 2, 1, " ");
  int value = 0;
  std::string text = " ";
  MSELECT(scr, value, text, VIDEOMODE(scr) == 7 ? 15 : d.attr, 3);
  SETATTR(scr, 7);
  SCRRESTORE(scr, saved);
}

void MESSAGET(Screen& scr, std::string_view text, int window) {
  CURSOROFF(scr);
  WLINE(scr, window, "   > " + rightAligned(text, 50));
}

void RESETBKG(Screen& scr, int background, int other) {
  WCLEAR(scr, background);
  WFILL(scr, background, kChShade);
  if (other != 0) WCLEAR(scr, other);
}

void PAUSEW(Screen& scr, int window) {
  CURSOROFF(scr);
  WLINE(scr, window, "");
  WLINE(scr, window, " Press any key to continue...");
  WAITKEY(scr);
  CURSORON(scr);
}

}  // namespace kav
