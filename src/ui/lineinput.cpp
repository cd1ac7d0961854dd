// One line of text typed at a window's cursor.
#include <algorithm>
#include <string>

#include "ui/editor.hpp"
#include "ui/keys.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"

namespace kav {

void INPUTCHR(Screen& scr, int window, std::string& text, bool& escaped, int maxLen) {
  text.clear();
  escaped = false;
  int row = 0, start = 0;
  WGETCUR(scr, window, row, start);
  // No more than the row can show: a character typed blind is one the user never saw.
  const int room = std::min(maxLen, std::max(0, WWIDTH(scr, window) - start));
  for (;;) {
    const Key k = GETKEY(scr);
    const int count = static_cast<int>(text.size());
    if (k.cls == kClsEdit && k.ch == kCodeBackspace) {
      if (count > 0) {
        text.pop_back();
        WPUTCHAR(scr, window, row, start + count - 1, ' ');
        WSETCUR(scr, window, row, start + count - 1);
      }
    } else if (k.cls == kClsEnter) {
      return;
    } else if (k.cls == kClsEscape) {
      escaped = true;
      text.clear();
      return;
    } else if (k.cls == kClsPrintable || k.cls == kClsNumeric) {
      // A full line takes no more keys; none is counted that the text cannot hold.
      if (count < room) {
        WPUTCHAR(scr, window, row, start + count, k.ch);
        text += static_cast<char>(k.ch);
        WSETCUR(scr, window, row, start + count + 1);
      }
    } else {
      BEEP(scr);
    }
  }
}

std::string READCHAR(Screen& scr, std::string_view prompt, int window) {
  ScreenBuffer saved;
  SCRSAVE(scr, saved);
  const CursorState cursor = cursorState(scr);
  WCLEAR(scr, window);
  CURSORON(scr);
  std::string line = " ";
  line += prompt;
  WLINE(scr, window, line);
  std::string text;
  bool escaped = false;
  INPUTCHR(scr, window, text, escaped);
  setCursorState(scr, cursor);
  SCRRESTORE(scr, saved);
  return text;
}

}  // namespace kav
