// Any text as a free-format item: read or refused, never beyond the text, and a real
// that is read is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/freeformat.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav;
  std::string_view line(reinterpret_cast<const char*>(data), size);
  std::string_view item = firstItem(line);
  if (item.data() < line.data() || item.data() + item.size() > line.data() + line.size()) __builtin_trap();
  float r = 0.0F;
  if (readReal(item, r) && !std::isfinite(r)) __builtin_trap();
  int i = 0;
  readInt(item, i);
  bool b = false;
  readLogical(item, b);
  return 0;
}
