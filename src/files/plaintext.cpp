/*
 * Appends a float in std::to_chars form, which no locale setting can alter.
 */
#include "files/plaintext.hpp"

#include <charconv>

namespace kav {

void appendShortest(std::string& out, float x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  out.append(buf, r.ptr);
}

}  // namespace kav
