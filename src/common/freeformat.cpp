#include "common/freeformat.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kav {
namespace {

bool isBlankChar(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view firstItem(std::string_view line) {
  size_t b = 0;
  while (b < line.size() && isBlankChar(line[b])) ++b;
  size_t e = b;
  while (e < line.size() && !isBlankChar(line[e]) && line[e] != ',' && line[e] != '/') ++e;
  return line.substr(b, e - b);
}

bool isBlankLine(std::string_view line) {
  for (char c : line)
    if (!isBlankChar(c)) return false;
  return true;
}

bool readReal(std::string_view s, float& v) {
  constexpr size_t kLongest = 64;  // longer is no number anyone types
  if (s.empty() || s.size() > kLongest) return false;
  char t[kLongest + 1];
  size_t n = s.size();
  for (size_t k = 0; k < n; ++k) t[k] = s[k];
  t[n] = '\0';
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  size_t mant = 0;
  while (i < n && isDigit(t[i])) ++i, ++mant;
  if (i < n && t[i] == '.') {
    ++i;
    while (i < n && isDigit(t[i])) ++i, ++mant;
  }
  if (mant == 0) return false;
  if (i < n && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
    t[i++] = 'E';
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && isDigit(t[i])) ++i, ++digits;
    if (digits == 0) return false;
  }
  if (i != n) return false;
  float x = std::strtof(t, nullptr);
  if (!std::isfinite(x)) return false;  // beyond single precision
  v = x;
  return true;
}

bool readInt(std::string_view s, int& v) {
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  int x = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  v = x;
  return true;
}

bool readLogical(std::string_view s, bool& v) {
  if (!s.empty() && s[0] == '.') s.remove_prefix(1);
  if (s.empty()) return false;
  if (s[0] == 'T' || s[0] == 't') return v = true, true;
  if (s[0] == 'F' || s[0] == 'f') return v = false, true;
  return false;
}

}  // namespace kav
