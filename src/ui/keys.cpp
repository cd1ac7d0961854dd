#include "ui/keys.hpp"

#include <cctype>

namespace kav {

Key asciiKey(int c) {
  switch (c) {
    case 13:
    case 10:  // Ctrl-J, and Enter from terminals that send a line feed
      return kKeyEnter;
    case 27:
      return kKeyEsc;
    case 8:
    case 127:  // most terminals send DEL for Backspace
      return kKeyBackspace;
    case 9:
      return Key{kCodeTab, kClsEdit};
    default:
      break;
  }
  if (c >= 1 && c <= 26) return Key{c, kClsControl};
  if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+') return Key{c, kClsNumeric};
  if (c >= 32 && c <= 126) return Key{c, kClsPrintable};
  return Key{c, kClsUnknown};
}

Key fnKey(int n) {
  if (n >= 1 && n <= 10) return Key{kScanF1 + n - 1, kClsFunction};
  if (n == 11) return Key{kScanF11, kClsFunction};
  if (n == 12) return Key{kScanF12, kClsFunction};
  return Key{0, kClsUnknown};
}

Key altKey(int c) {
  // The scan codes of the letter keys, row by row of the PC keyboard.
  static constexpr char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
  c = std::tolower(c);
  for (int i = 0; i < static_cast<int>(sizeof kRows) - 1; ++i) {
    if (kRows[i] == c && c != 0) return Key{16 + i, kClsFunction};
  }
  if (c >= '1' && c <= '9') return Key{120 + (c - '1'), kClsFunction};
  if (c == '0') return Key{129, kClsFunction};
  return Key{0, kClsUnknown};
}

Key sequenceKey(std::string_view seq) {
  if (seq.size() < 2 || (seq[0] != '[' && seq[0] != 'O')) return Key{0, kClsUnknown};
  const char last = seq.back();
  // A modifier ("[1;5A") does not change which key it is for the program.
  std::string_view body = seq.substr(1, seq.size() - 2);
  if (size_t semi = body.find(';'); semi != std::string_view::npos) body = body.substr(0, semi);
  // The Linux console sends F1 to F5 as "[[A" to "[[E".
  if (body == "[") return last >= 'A' && last <= 'E' ? fnKey(last - 'A' + 1) : Key{0, kClsUnknown};
  switch (last) {
    case 'A': return editKey(kScanUp);
    case 'B': return editKey(kScanDown);
    case 'C': return editKey(kScanRight);
    case 'D': return editKey(kScanLeft);
    case 'H': return editKey(kScanHome);
    case 'F': return editKey(kScanEnd);
    case 'P': return fnKey(1);
    case 'Q': return fnKey(2);
    case 'R': return fnKey(3);
    case 'S': return fnKey(4);
    case '~': break;
    default: return Key{0, kClsUnknown};
  }
  int n = 0;
  for (char c : body) {
    if (c < '0' || c > '9' || n > 99) return Key{0, kClsUnknown};  // no key has a longer number
    n = n * 10 + (c - '0');
  }
  switch (n) {
    case 1: case 7: return editKey(kScanHome);
    case 4: case 8: return editKey(kScanEnd);
    case 2: return editKey(kScanIns);
    case 3: return editKey(kScanDel);
    case 5: return editKey(kScanPgUp);
    case 6: return editKey(kScanPgDn);
    case 11: case 12: case 13: case 14: case 15: return fnKey(n - 10);
    case 17: case 18: case 19: case 20: case 21: return fnKey(n - 11);
    case 23: case 24: return fnKey(n - 12);
    default: return Key{0, kClsUnknown};
  }
}

}  // namespace kav
