// The file name input: a name typed in a small window, or picked from the listing on
// F5; a default extension for a name without one, and whether the file is there.
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "common/extension.hpp"
#include "ui/filepicker.hpp"
#include "ui/keys.hpp"
#include "ui/messages.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

// As many characters as the file menu's name holds; a key past them beeps.
constexpr int kTypedMax = 80;

bool isFile(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string withoutOuterBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

void FILE(Screen& scr, std::string& name, std::string_view ext, std::string_view patterns, bool& exists,
          int inputWindow, int listWindow) {
  ScreenBuffer saved;
  SCRSAVE(scr, saved);
  const CursorState cursor = cursorState(scr);
  WCLEAR(scr, inputWindow);
  WSETCUR(scr, inputWindow, 0, 0);
  CURSORON(scr);
  const std::string_view previous = trimmed(name);
  WLINE(scr, inputWindow, previous.empty() ? std::string(" File name ? ")
                                               : " File name [" + std::string(previous) + "] ? ");
  int row = 0, start = 0;
  WGETCUR(scr, inputWindow, row, start);
  // No more than the row can show: a character typed blind is one the user never saw.
  const int room = std::min(kTypedMax, std::max(0, WWIDTH(scr, inputWindow) - start));

  // Blanks typed inside a name are part of it, as the screen shows; blanks around
  // it are dropped when it is accepted.
  std::string typed;
  bool accepted = false, picked = false;
  for (bool done = false; !done;) {
    const Key k = GETKEY(scr);
    const int count = static_cast<int>(typed.size());
    if (k.cls == kClsFunction && k.ch == kScanF1 + 4) {  // F5
      ScreenBuffer beforeList;
      SCRSAVE(scr, beforeList);
      std::string choice;
      SELECTFILE(scr, choice, patterns, listWindow);
      SCRRESTORE(scr, beforeList);
      if (!choice.empty()) {
        WPRINTAT(scr, inputWindow, row, start, choice);
        typed = choice;
        accepted = picked = true;
      }
      done = true;
    } else if (k.cls == kClsEdit && k.ch == kCodeBackspace) {
      if (count > 0) {
        typed.pop_back();
        WPUTCHAR(scr, inputWindow, row, start + count - 1, ' ');
        WSETCUR(scr, inputWindow, row, start + count - 1);
      }
    } else if (k.cls == kClsEnter) {
      accepted = done = true;
    } else if (k.cls == kClsEscape) {
      done = true;
    } else if ((k.cls == kClsPrintable || k.cls == kClsNumeric) && count < room) {
      WPUTCHAR(scr, inputWindow, row, start + count, k.ch);
      typed += static_cast<char>(k.ch);
      WSETCUR(scr, inputWindow, row, start + count + 1);
    } else {
      BEEP(scr);
    }
  }

  std::string result;
  exists = false;
  if (accepted) {
    // A picked name is the file's own, blanks and all.
    std::string work = picked ? typed : withoutOuterBlanks(typed);
    if (!work.empty()) {
      exists = isFile(work);
      if (!exists && extensionStart(work) == std::string::npos) {
        work += ext;
        exists = isFile(work);
      }
      result = work;
    }
  }
  name = result;
  setCursorState(scr, cursor);
  SCRRESTORE(scr, saved);
}

}  // namespace kav
