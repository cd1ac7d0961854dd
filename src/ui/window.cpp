// The window table: rectangles with frames, titles and cursors on the virtual screen,
// and the output units that write into them.
#include "ui/window.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "common/units.hpp"
#include "ui/cp437.hpp"
#include "ui/screen.hpp"

namespace kav {
namespace {

int inTop(const Window& w) { return w.frame & kFrameBorder ? w.top + 1 : w.top; }
int inLeft(const Window& w) { return w.frame & kFrameBorder ? w.left + 1 : w.left; }
int width(const Window& w) { return (w.frame & kFrameBorder ? w.right - 1 : w.right) - inLeft(w) + 1; }
int height(const Window& w) { return (w.frame & kFrameBorder ? w.bottom - 1 : w.bottom) - inTop(w) + 1; }

// Output unit n writes its lines into window n of its screen.
class WindowUnit final : public UnitSink {
 public:
  WindowUnit(Screen& scr, int id) : scr_(scr), id_(id) {}
  void writeLine(std::string_view line) override;

 private:
  Screen& scr_;
  int id_;
};

Window* find(Screen& scr, int id) {
  if (id < 1 || id > kMaxWindow || !scr.windows[id].defined) return nullptr;
  return &scr.windows[id];
}

void put(Screen& scr, int row, int col, std::uint8_t ch, int attr) {
  if (row < 0 || row >= kScreenRows || col < 0 || col >= kScreenCols) return;
  scr.image.cells[row][col] = Cell{ch, static_cast<std::uint8_t>(attr)};
}

// The hardware cursor follows the window that was written last.
void placeCursor(Screen& scr, const Window& w) {
  ScreenImage& s = scr.image;
  s.row = std::clamp(inTop(w) + w.row, 0, kScreenRows - 1);
  s.col = std::clamp(inLeft(w) + std::min(w.col, width(w) - 1), 0, kScreenCols - 1);
}

void fillRows(Screen& scr, const Window& w, int from, int to, std::uint8_t ch) {
  for (int r = from; r <= to; ++r) {
    for (int c = 0; c < width(w); ++c) put(scr, inTop(w) + r, inLeft(w) + c, ch, w.attr);
  }
}

// The columns of the inside that lie on the screen, and a row copy over them.
void copyRow(Screen& scr, const Window& w, int dstRow, int srcRow) {
  if (dstRow < 0 || dstRow >= kScreenRows || srcRow < 0 || srcRow >= kScreenRows) return;
  const int from = std::max(0, inLeft(w)), to = std::min(kScreenCols, inLeft(w) + width(w));
  if (to <= from) return;
  ScreenImage& s = scr.image;
  std::memmove(&s.cells[dstRow][from], &s.cells[srcRow][from], sizeof(Cell) * (to - from));
}

void scrollUp(Screen& scr, const Window& w, int n) {
  const int h = height(w);
  n = std::min(n, h);
  for (int r = 0; r + n < h; ++r) copyRow(scr, w, inTop(w) + r, inTop(w) + r + n);
  fillRows(scr, w, h - n, h - 1, ' ');
}

void scrollDown(Screen& scr, const Window& w, int n) {
  const int h = height(w);
  n = std::min(n, h);
  for (int r = h - 1; r - n >= 0; --r) copyRow(scr, w, inTop(w) + r, inTop(w) + r - n);
  fillRows(scr, w, 0, n - 1, ' ');
}

// To column 0 of the next row, scrolling at the bottom when the frame allows it.
// Past the last row of a window that does not scroll: a beep, and false.
bool newRow(Screen& scr, Window& w) {
  if (w.row + 1 < height(w)) {
    ++w.row;
  } else if (w.frame & kFrameScroll) {
    scrollUp(scr, w, 1);
  } else {
    BEEP(scr);
    return false;
  }
  w.col = 0;
  return true;
}

// Writes characters from the cursor; false when the rest had to be dropped.
bool putText(Screen& scr, Window& w, std::string_view text) {
  for (char c : text) {
    if (c == '\r') {
      w.col = 0;
      continue;
    }
    if (c == '\n') {
      if (!newRow(scr, w)) return false;
      continue;
    }
    if (w.col >= width(w)) {
      if (!(w.frame & kFrameWrap)) continue;  // cut at the right edge
      if (!newRow(scr, w)) return false;
    }
    put(scr, inTop(w) + w.row, inLeft(w) + w.col, static_cast<std::uint8_t>(c), w.attr);
    ++w.col;
  }
  return true;
}

void drawTitle(Screen& scr, const Window& w) {
  const WindowTitle& t = w.title;
  if (t.text.find_first_not_of(' ') == std::string::npos) return;
  const bool vertical = t.edge & 2;
  const int length = vertical ? w.bottom - w.top - 1 : w.right - w.left - 1;
  const int n = std::min<int>(static_cast<int>(t.text.size()), length);
  int start = (length - n) / 2;
  if (t.align % 2 == 1) start = 0;
  else if (t.align != 0) start = length - n;
  const int attr = t.attr == 0 ? w.attr : t.attr;
  for (int i = 0; i < n; ++i) {
    auto ch = static_cast<std::uint8_t>(t.text[i]);
    if (vertical) put(scr, w.top + 1 + start + i, t.edge & 1 ? w.right : w.left, ch, attr);
    else put(scr, t.edge & 1 ? w.bottom : w.top, w.left + 1 + start + i, ch, attr);
  }
}

void drawBorder(Screen& scr, const Window& w) {
  if (!(w.frame & kFrameBorder)) return;
  for (int c = w.left + 1; c < w.right; ++c) {
    put(scr, w.top, c, kChHLine, w.attr);
    put(scr, w.bottom, c, kChHLine, w.attr);
  }
  for (int r = w.top + 1; r < w.bottom; ++r) {
    put(scr, r, w.left, kChVLine, w.attr);
    put(scr, r, w.right, kChVLine, w.attr);
  }
  put(scr, w.top, w.left, kChTopLeft, w.attr);
  put(scr, w.top, w.right, kChTopRight, w.attr);
  put(scr, w.bottom, w.left, kChBottomLeft, w.attr);
  put(scr, w.bottom, w.right, kChBottomRight, w.attr);
  drawTitle(scr, w);
}

// A line of an output unit: carriage control first, then the text as written,
// trailing blanks and all, so that an answer typed next follows the prompt.
void unitLine(Screen& scr, Window& w, std::string_view line) {
  if (line.empty()) {
    newRow(scr, w);
  } else {
    bool go = true;
    switch (line[0]) {
      case '+':
        w.col = 0;
        break;
      case '&':
        break;
      case '0':
        go = newRow(scr, w) && newRow(scr, w);
        break;
      default:
        go = newRow(scr, w);
        break;
    }
    if (go) putText(scr, w, line.substr(1));
  }
  placeCursor(scr, w);
  kitTouched(scr);
}

void WindowUnit::writeLine(std::string_view line) { WLINE(scr_, id_, line); }

}  // namespace

WindowLoan::WindowLoan(Screen& scr, OutputUnits& units) : units_(units) {
  for (int id = kFirstWindowUnit; id <= kMaxWindow; ++id) {
    if (!scr.windowUnits[id]) scr.windowUnits[id] = std::make_unique<WindowUnit>(scr, id);
    units_.attach(id, scr.windowUnits[id].get());
  }
}

WindowLoan::~WindowLoan() {
  for (int id = kFirstWindowUnit; id <= kMaxWindow; ++id) units_.attach(id, nullptr);
}

void WLINE(Screen& scr, int id, std::string_view line) {
  if (Window* w = find(scr, id)) unitLine(scr, *w, line);
}

bool WDEFINE(Screen& scr, int id, int top, int left, int bottom, int right, int frame, int attr) {
  if (id < 1 || id > kMaxWindow) return false;
  const int minGap = frame & kFrameBorder ? 2 : 0;
  if (top < 0 || left < 0 || bottom >= kScreenRows || right >= kScreenCols || bottom - top < minGap ||
      right - left < minGap) {
    return false;
  }
  Window& w = scr.windows[id];
  WindowTitle keep = w.title;
  w = Window{};
  w.defined = true;
  w.top = top;
  w.left = left;
  w.bottom = bottom;
  w.right = right;
  w.frame = frame;
  w.attr = attr & 0xFF;
  w.title = keep;
  return true;
}

WindowDim WGETDIM(Screen& scr, int id) {
  const Window* w = find(scr, id);
  if (!w) return {};
  return WindowDim{w->top, w->left, w->bottom, w->right, w->frame, w->attr};
}

int WWIDTH(Screen& scr, int id) {
  const Window* w = find(scr, id);
  return w ? width(*w) : 0;
}

int WHEIGHT(Screen& scr, int id) {
  const Window* w = find(scr, id);
  return w ? height(*w) : 0;
}

void WCLEAR(Screen& scr, int id) {
  Window* w = find(scr, id);
  if (!w) return;
  fillRows(scr, *w, 0, height(*w) - 1, ' ');
  w->row = w->col = 0;
  drawBorder(scr, *w);
  placeCursor(scr, *w);
  kitTouched(scr);
}

void WFILL(Screen& scr, int id, int ch) {
  Window* w = find(scr, id);
  if (!w) return;
  fillRows(scr, *w, 0, height(*w) - 1, static_cast<std::uint8_t>(ch));
  drawBorder(scr, *w);
  kitTouched(scr);
}

bool WTITLE(Screen& scr, int id, std::string_view text, int edge, int align, int attr) {
  Window* w = find(scr, id);
  if (!w || !(w->frame & kFrameBorder)) return false;
  w->title = WindowTitle{std::string(text), edge & 3, align, attr & 0xFF};
  const int length = edge & 2 ? w->bottom - w->top - 1 : w->right - w->left - 1;
  return static_cast<int>(text.size()) <= length;
}

void WSETCUR(Screen& scr, int id, int row, int col) {
  Window* w = find(scr, id);
  if (!w) return;
  w->row = std::clamp(row, 0, height(*w) - 1);
  w->col = std::clamp(col, 0, width(*w));
  placeCursor(scr, *w);
  kitTouched(scr);
}

void WGETCUR(Screen& scr, int id, int& row, int& col) {
  const Window* w = find(scr, id);
  row = w ? w->row : 0;
  col = w ? w->col : 0;
}

void WPRINT(Screen& scr, int id, std::string_view text) {
  Window* w = find(scr, id);
  if (!w) return;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  putText(scr, *w, text);
  placeCursor(scr, *w);
  kitTouched(scr);
}

void WPRINTAT(Screen& scr, int id, int row, int col, std::string_view text) {
  WSETCUR(scr, id, row, col);
  WPRINT(scr, id, text);
}

void WPUTCHAR(Screen& scr, int id, int row, int col, int ch) {
  const Window* w = find(scr, id);
  if (!w || row < 0 || row >= height(*w) || col < 0 || col >= width(*w)) return;
  put(scr, inTop(*w) + row, inLeft(*w) + col, static_cast<std::uint8_t>(ch), w->attr);
  kitTouched(scr);
}

void WSCROLL(Screen& scr, int id, int n) {
  const Window* w = find(scr, id);
  if (!w || n == 0) return;
  if (n > 0) scrollUp(scr, *w, n);
  else scrollDown(scr, *w, -n);
  kitTouched(scr);
}

void WPRINTATTR(Screen& scr, int id, int row, int col, std::string_view text, int attr) {
  const WindowDim d = WGETDIM(scr, id);
  const int width = WWIDTH(scr, id), height = WHEIGHT(scr, id);
  if (width <= 0 || row < 0 || row >= height) return;
  const int border = d.frame & kFrameBorder ? 1 : 0;
  const int r = d.top + border;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const int c = col + i;
    if (c < 0) continue;
    if (c >= width) break;
    put(scr, r + row, d.left + border + c, static_cast<std::uint8_t>(text[i]), attr & 0xFF);
  }
  kitTouched(scr);
}

}  // namespace kav
