#pragma once
// TEXT(n): exactly n characters, blank-padded. Comparisons ignore trailing blanks.
#include <string>
#include <string_view>

namespace kav {

template <int N>
class Text {
 public:
  Text() { assign(""); }
  Text(std::string_view s) { assign(s); }  // NOLINT: implicit like a Fortran assignment
  Text(const char* s) { assign(s); }       // NOLINT
  Text(const std::string& s) { assign(s); }  // NOLINT

  // Longer texts are cut to N characters, shorter ones padded with blanks.
  void assign(std::string_view s) {
    int n = 0;
    for (; n < N && n < static_cast<int>(s.size()); ++n) c_[n] = s[n];
    for (; n < N; ++n) c_[n] = ' ';
  }

  // Length without trailing blanks (what is displayed).
  int len() const {
    int n = N;
    while (n > 0 && c_[n - 1] == ' ') --n;
    return n;
  }
  std::string_view full() const { return {c_, static_cast<size_t>(N)}; }
  std::string_view trimmed() const { return {c_, static_cast<size_t>(len())}; }
  std::string str() const { return std::string(trimmed()); }
  char operator[](int i) const { return c_[i]; }  // 0-based
  static constexpr int size() { return N; }

  friend bool operator==(const Text& a, const Text& b) { return a.trimmed() == b.trimmed(); }
  friend bool operator==(const Text& a, std::string_view b) {
    std::string_view t = b;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return a.trimmed() == t;
  }
  friend bool operator==(const Text& a, const char* b) { return a == std::string_view(b); }

 private:
  char c_[N];
};

}  // namespace kav
