#pragma once
// A small terminal for the tests: plays the bytes of a picture onto 80 x 25 cells
// (cursor moves, foreground and background SGR, UTF-8 characters) and keeps the
// device control, APC and OSC strings it meets, so tests can look at what a user
// would see.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kav::test {

struct Cell {
  uint32_t ch = ' ';
  int fg = 0;   // last SGR foreground: 30-37, 90-97, 0 for the default
  int bg = 0;   // 40-47, 0 for the default
  bool written = false;
};

struct TermPlay {
  static constexpr int kCols = 80, kRows = 25;
  Cell cell[kRows][kCols];
  std::vector<std::string> strings;  // DCS, APC and OSC payloads with their introducer
  int cups = 0;
  std::vector<std::pair<int, int>> cupAt;  // positions of the cursor moves, from 0
  bool outside = false;  // something was written outside the 80 x 25 cells

  explicit TermPlay(std::string_view b) { play(b); }

  std::string rowText(int r) const {  // ASCII of a row, '#' for anything else
    std::string s;
    for (const Cell& c : cell[r]) s += c.ch < 128 ? static_cast<char>(c.ch) : '#';
    return s;
  }

 private:
  void play(std::string_view b) {
    int row = 0, col = 0, fg = 0, bg = 0;
    size_t i = 0;
    while (i < b.size()) {
      unsigned char c = static_cast<unsigned char>(b[i]);
      if (c == 0x1b && i + 1 < b.size()) {
        char k = b[i + 1];
        if (k == '[') {
          size_t j = i + 2;
          while (j < b.size() && !(b[j] >= 0x40 && b[j] <= 0x7e)) ++j;
          std::string_view params = b.substr(i + 2, j - i - 2);
          char fin = j < b.size() ? b[j] : 0;
          if (fin == 'H') {
            int r = 1, cc = 1;
            std::sscanf(std::string(params).c_str(), "%d;%d", &r, &cc);
            row = r - 1, col = cc - 1;
            ++cups;
            cupAt.emplace_back(row, col);
          } else if (fin == 'm') {
            std::string p(params);
            if (p.empty()) p = "0";
            size_t at = 0;
            while (at <= p.size()) {
              size_t semi = p.find(';', at);
              int v = std::atoi(p.substr(at, semi - at).c_str());
              if (v == 0) fg = bg = 0;
              else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) fg = v;
              else if (v == 39) fg = 0;
              else if (v >= 40 && v <= 47) bg = v;
              else if (v == 49) bg = 0;
              if (semi == std::string::npos) break;
              at = semi + 1;
            }
          }
          i = j + 1;
          continue;
        }
        if (k == 'P' || k == '_' || k == ']') {  // ends at ST (ESC \) or, for OSC, BEL
          size_t j = i + 2;
          while (j < b.size() && !(b[j] == 0x07 && k == ']') &&
                 !(b[j] == 0x1b && j + 1 < b.size() && b[j + 1] == '\\'))
            ++j;
          strings.emplace_back(b.substr(i + 1, j - i - 1));
          i = (j < b.size() && b[j] == 0x07) ? j + 1 : j + 2;
          continue;
        }
        i += 2;
        continue;
      }
      uint32_t cp = c;
      size_t n = 1;
      if (c >= 0xF0) cp = c & 0x07, n = 4;
      else if (c >= 0xE0) cp = c & 0x0F, n = 3;
      else if (c >= 0xC0) cp = c & 0x1F, n = 2;
      for (size_t k2 = 1; k2 < n && i + k2 < b.size(); ++k2) cp = (cp << 6) | (b[i + k2] & 0x3F);
      i += n;
      if (cp == '\n') {
        ++row;
        col = 0;
        continue;
      }
      if (row < 0 || row >= kRows || col < 0 || col >= kCols) {
        outside = true;
      } else {
        cell[row][col] = Cell{cp, fg, bg, true};
      }
      ++col;
    }
  }
};

}  // namespace kav::test
