#pragma once
// The PC code page of the screen cells and its Unicode twins.
#include <cstdint>

namespace kav {

// Characters the program draws with.
constexpr std::uint8_t kChShade = 176;  // light shade of the background
constexpr std::uint8_t kChVLine = 179;
constexpr std::uint8_t kChHLine = 196;
constexpr std::uint8_t kChTopLeft = 218;
constexpr std::uint8_t kChTopRight = 191;
constexpr std::uint8_t kChBottomLeft = 192;
constexpr std::uint8_t kChBottomRight = 217;

// The Unicode code point shown for a cell character (0 shows as a blank).
char32_t cp437ToUnicode(std::uint8_t c);

}  // namespace kav
