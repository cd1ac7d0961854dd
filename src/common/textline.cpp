#include "common/textline.hpp"

#include <cstring>

namespace kav {

TextLine& TextLine::add(std::string_view s) {
  int n = static_cast<int>(s.size());
  if (n > kCapacity - n_) n = kCapacity - n_;
  std::memcpy(buf_ + n_, s.data(), static_cast<size_t>(n));
  n_ += n;
  return *this;
}

TextLine& TextLine::blanks(int n) {
  if (n > kCapacity - n_) n = kCapacity - n_;
  if (n > 0) {
    std::memset(buf_ + n_, ' ', static_cast<size_t>(n));
    n_ += n;
  }
  return *this;
}

TextLine& TextLine::column(int c) { return blanks(c - 1 - n_); }

}  // namespace kav
