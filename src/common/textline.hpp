#pragma once
// A line of formatted output built in place: no allocation, so the iteration loop
// can write its report and progress lines freely.
#include <string_view>

#include "common/numform.hpp"

namespace kav {

class TextLine {
 public:
  static constexpr int kCapacity = 512;

  TextLine() = default;
  explicit TextLine(std::string_view s) { add(s); }

  TextLine& add(std::string_view s);
  TextLine& blanks(int n);
  TextLine& column(int c);  // pad with blanks so the next character lands in column c (1-based)
  TextLine& I(long n, int w) { return put(w, [&](char* o) { putI(o, n, w); }); }
  TextLine& E(double x, int w, int d) { return put(w, [&](char* o) { putE(o, x, w, d); }); }
  TextLine& E0(double x, int w, int d) { return put(w, [&](char* o) { putE0(o, x, w, d); }); }
  TextLine& F(double x, int w, int d) { return put(w, [&](char* o) { putF(o, x, w, d); }); }
  TextLine& G(double x, int w, int d) { return put(w, [&](char* o) { putG(o, x, w, d); }); }
  TextLine& data(double x) { return put(kDataWidth, [&](char* o) { putData(o, x); }); }
  TextLine& scale(double x) { return put(kScaleWidth, [&](char* o) { putScale(o, x); }); }

  std::string_view view() const { return {buf_, static_cast<size_t>(n_)}; }
  int size() const { return n_; }
  void clear() { n_ = 0; }

 private:
  template <class Put>
  TextLine& put(int w, Put p) {
    if (n_ + w <= kCapacity) {
      p(buf_ + n_);
      n_ += w;
    }
    return *this;
  }

  char buf_[kCapacity];
  int n_ = 0;
};

}  // namespace kav
