#include "files/plaintext.hpp"

#include <charconv>

#include "common/replace.hpp"

namespace kav {

void appendShortest(std::string& out, float x) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  out.append(buf, r.ptr);
}

void replaceWithText(const std::string& path, const std::string& text) {
  FileReplacement out(path);
  out.write(text.data(), text.size());
  out.commit();
}

}  // namespace kav
