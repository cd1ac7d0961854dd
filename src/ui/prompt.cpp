#include "ui/prompt.hpp"

#include <algorithm>
#include <cstdlib>

#include "common/freeformat.hpp"
#include "common/numform.hpp"
#include "ui/keys.hpp"
#include "ui/menuitems.hpp"
#include "ui/messages.hpp"
#include "ui/screen.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

constexpr int kRealBuffer = 25;
constexpr int kIntegerBuffer = 20;

// A prompt line: the tag, then the prompt right-aligned in 50 columns.
std::string promptLine(std::string_view tag, std::string_view prompt) {
  return std::string(tag) + rightAligned(prompt, 50);
}

// tag, blanks up to position pos (1-based, counting the carriage control), then text.
std::string fromPosition(std::string_view tag, int pos, std::string_view text) {
  std::string s(tag);
  s.resize(pos - 1, ' ');
  return s + std::string(text);
}

void defaultAssumed(Screen& scr, int window, std::string_view text) {
  MESSAGET(scr, text, window);
  WLINE(scr, window, "");
}

// The general form of the range bounds: two significant digits, fixed notation when
// the decimal exponent is 0 to 2, else exponent notation with a leading zero.
std::string rangeBound(float x) {
  std::string e = formE0(x, 10, 2);
  int exponent = std::atoi(e.c_str() + e.size() - 3);
  if (exponent >= 0 && exponent <= 2) return formF(x, 6, 2 - exponent) + "    ";
  return e;
}

}  // namespace

std::optional<float> parseReal(std::string_view text) {
  float v = 0.0F;
  if (!readReal(firstItem(text), v)) return std::nullopt;
  return v;
}

std::optional<int> parseInteger(std::string_view text) {
  int v = 0;
  if (!readInt(firstItem(text), v)) return std::nullopt;
  return v;
}

std::string realRangeText(float lowest, float highest) {
  std::string s = "[";
  s += rangeBound(lowest);
  s += ',';
  s += rangeBound(highest);
  s += "].";
  s.resize(kRealBuffer, ' ');
  return s;
}

std::string integerRangeText(int lowest, int highest) {
  std::string s = "[";
  s += formI(lowest, 6);
  s += ',';
  s += formI(highest, 6);
  s += "].";
  s.resize(kIntegerBuffer, ' ');
  return s;
}

std::optional<std::string> readAnswer(Screen& scr, int window, int capacity) {
  int row = 0, start = 0;
  WGETCUR(scr, window, row, start);
  if (start >= WWIDTH(scr, window)) {
    // The prompt filled its row: the answer goes on the next.
    WLINE(scr, window, " ");
    WGETCUR(scr, window, row, start);
  }
  const int limit = std::min(capacity, WWIDTH(scr, window) - start);
  std::string text;
  for (;;) {
    Key k = GETKEY(scr);
    if (k.cls == kClsEnter) return text;
    if (k.cls == kClsEscape) return std::nullopt;
    if (k.cls == kClsEdit && k.ch == kCodeBackspace) {
      if (!text.empty()) {
        text.pop_back();
        WPUTCHAR(scr, window, row, start + static_cast<int>(text.size()), ' ');
        WSETCUR(scr, window, row, start + static_cast<int>(text.size()));
      }
      continue;
    }
    if ((k.cls == kClsPrintable || k.cls == kClsNumeric) && static_cast<int>(text.size()) < limit) {
      WPUTCHAR(scr, window, row, start + static_cast<int>(text.size()), k.ch);
      text += static_cast<char>(k.ch);
      WSETCUR(scr, window, row, start + static_cast<int>(text.size()));
      continue;
    }
    BEEP(scr);
  }
}

void ADEFLT(Screen& scr, float& value, float lowest, float highest, std::string_view prompt, int window) {
  WLINE(scr, window, promptLine(" R > ", prompt));
  WLINE(scr, window, fromPosition(" R > ", 33, "[ Default " + formE(value, 10, 2) + " ] "));
  for (;;) {
    CURSORON(scr);
    std::optional<std::string> answer = readAnswer(scr, window, kRealBuffer);
    CURSOROFF(scr);
    std::optional<float> v;
    if (answer && !trimmed(*answer).empty()) v = parseReal(*answer);
    if (!v) break;
    if (*v < lowest || *v > highest) {
      MESSAGET(scr, "Valid range: " + realRangeText(lowest, highest) + " Try again: ", window);
      continue;
    }
    value = *v;
    return;
  }
  defaultAssumed(scr, window, "Default assumed ... ");
}

void IDEFLT(Screen& scr, int& value, int lowest, int highest, std::string_view prompt, int window) {
  WLINE(scr, window, promptLine(" I > ", prompt));
  WLINE(scr, window, fromPosition(" I > ", 38, "[ Default " + formI(value, 6) + " ] "));
  for (;;) {
    CURSORON(scr);
    std::optional<std::string> answer = readAnswer(scr, window, kIntegerBuffer);
    CURSOROFF(scr);
    std::optional<int> v;
    if (answer && !trimmed(*answer).empty()) v = parseInteger(*answer);
    if (!v) break;
    if (*v < lowest || *v > highest) {
      MESSAGET(scr, "Valid range: " + integerRangeText(lowest, highest) + " Try again: ", window);
      continue;
    }
    value = *v;
    return;
  }
  defaultAssumed(scr, window, "Default assumed ... ");
}

void LDEFLT(Screen& scr, bool& value, std::string_view prompt, int window) {
  WLINE(scr, window, promptLine(" L > ", prompt));
  if (value) WLINE(scr, window, fromPosition(" L >", 29, "(Y/N) ?  [ Default \"YES\" ] "));
  else WLINE(scr, window, fromPosition(" L >", 30, "(Y/N) ?  [ Default \"NO\" ] "));
  CURSORON(scr);
  std::optional<std::string> answer = readAnswer(scr, window, kScreenCols);
  CURSOROFF(scr);
  char c = answer && !answer->empty() ? (*answer)[0] : ' ';
  if (c == 'Y' || c == 'y') {
    value = true;
  } else if (c == 'N' || c == 'n') {
    value = false;
  } else {
    defaultAssumed(scr, window, "Default Assumed ... ");
  }
}

void YORNT(Screen& scr, bool& yes, bool& no, std::string_view prompt, int window) {
  WLINE(scr, window, promptLine(" ? > ", prompt));
  WLINE(scr, window, fromPosition(" ? > ", 48, "(Y/N) ? "));
  for (;;) {
    CURSORON(scr);
    std::optional<std::string> answer = readAnswer(scr, window, kScreenCols);
    CURSOROFF(scr);
    char c = answer && !answer->empty() ? (*answer)[0] : ' ';
    yes = c == 'Y' || c == 'y';
    no = c == 'N' || c == 'n';
    if (yes || no) return;
    MESSAGET(scr, "What ?  Answer YES or NO : ", window);
  }
}

int YORN(Screen& scr, const std::vector<std::string>& lines, int count, const std::vector<std::string>& labels,
         int buttons, int window) {
  ScreenBuffer saved;
  SCRSAVE(scr, saved);
  const WindowDim d = WGETDIM(scr, window);
  const int w = d.right - d.left - 2;
  count = std::clamp(count, 0, static_cast<int>(lines.size()));
  buttons = std::clamp(buttons, 0, static_cast<int>(labels.size()));
  int b = 0;
  for (int k = 0; k < buttons; ++k) b = std::max(b, static_cast<int>(trimmed(labels[k]).size()));
  const int x0 = std::max(0, (w - b * buttons - 3 * (buttons - 1)) / 2);
  int longest = 0;
  for (int j = 0; j < count; ++j) longest = std::max(longest, static_cast<int>(trimmed(lines[j]).size()));
  const int x = std::max(0, (w - longest) / 2);

  MHELPAT(scr, d.bottom - 1, d.left + 1);
  WCLEAR(scr, window);
  SETATTR(scr, d.attr);
  for (int j = 0; j < count; ++j) WPRINTAT(scr, window, j + 1, x, lines[j]);
  BEEP(scr);
  for (int k = 0; k < buttons; ++k) MITEM(scr, labels[k], d.bottom - 2, d.left + 1 + x0 + k * (b + 3), k + 1, " ");
  int chosen = 0;
  std::string text = " ";
  MSELECT(scr, chosen, text, VIDEOMODE(scr) == 7 ? 15 : d.attr, 3);
  SETATTR(scr, 7);
  SCRRESTORE(scr, saved);
  return chosen;
}

}  // namespace kav
