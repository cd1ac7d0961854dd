// Any bytes as keyboard input: every key comes out with a class the program knows (or
// as unknown), and a sequence never reads past what arrived.
#include <cstddef>
#include <cstdint>

#include "ui/keys.hpp"
#include "ui/terminal.hpp"

namespace {
bool knownClass(int cls) {
  using namespace kav;
  return cls == kClsUnknown || cls == 0 || cls == 2 || cls == 3 || cls == 4 || cls == 8 || cls == 16 || cls == 32;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav;
  size_t at = 0;
  while (at < size) {
    const int c = data[at++];
    Key k;
    if (c == 27) {
      k = decodeAfterEscape([&] { return at < size ? static_cast<int>(data[at++]) : kNoChar; });
    } else if (c == 0xFF && at + 1 < size) {
      // A key code the terminal database decoded, two bytes of it.
      const int code = data[at] | (data[at + 1] << 8);
      at += 2;
      k = terminalKey(code, true);
    } else {
      k = terminalKey(c, false);
    }
    if (!knownClass(k.cls)) __builtin_trap();
  }
  return 0;
}
