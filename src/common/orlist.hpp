#pragma once
// A list as a message names it: "hybrid, central or quick".
#include <cstddef>
#include <iterator>
#include <string>

namespace kav {

template <class Words>
std::string orList(const Words& words) {
  std::string list;
  const std::size_t n = std::size(words);
  std::size_t k = 0;
  for (const auto& w : words) {
    list.append(k == 0 ? "" : k + 1 == n ? " or " : ", ").append(w);
    ++k;
  }
  return list;
}

}  // namespace kav
