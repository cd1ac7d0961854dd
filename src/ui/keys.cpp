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

}  // namespace kav
