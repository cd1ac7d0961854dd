// Any bytes as a case file: refused with a FileError, or read, checked and written back
// to the very values.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "core/flowstate.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ProblemSettings s;
  try {
    s = parseCase(text, "case.toml");
  } catch (const FileError&) {
    return 0;
  }
  // What was read is written back and read again to the same problem: the same values
  // in force, bit for bit.
  const ProblemSettings back = parseCase(caseText(s), "case.toml");
  for (int k = 0; k < settingCount(); ++k) {
    if (inForce(s, k) != inForce(back, k)) __builtin_trap();
    if (!inForce(s, k)) continue;
    const SettingValue a = settingValue(s.values, k), b = settingValue(back.values, k);
    if (const float* x = std::get_if<float>(&a)) {
      if (std::bit_cast<std::uint32_t>(*x) != std::bit_cast<std::uint32_t>(std::get<float>(b))) __builtin_trap();
    } else if (!(a == b)) {
      __builtin_trap();
    }
  }
  FlowCase c;
  try {
    checkSettings(s);
  } catch (const FileError&) {
    return 0;
  }
  applySettings(c, s);
  // Accepted: what the solver indexes with is inside the arrays.
  if (c.NPTX < 4 || c.NPTY < 4) __builtin_trap();
  if (c.IMON < 2 || c.IMON > c.NPTX - 1 || c.JMON < 2 || c.JMON > c.NPTY - 1) __builtin_trap();
  if (c.IPREF < 2 || c.IPREF > c.NPTX - 1 || c.JPREF < 2 || c.JPREF > c.NPTY - 1) __builtin_trap();
  return 0;
}
