// The kit's core: the virtual screen, the one backend that shows it at the refresh
// pace, and the calls that go through that backend (keys, the terminal passed through).
#include "ui/screen.hpp"

#include <algorithm>

namespace kav {
namespace {

constexpr CursorState kStartCursor{true, 6, 7};

bool onScreen(int row, int col) { return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols; }

}  // namespace

Screen::Screen(Backend* b) : backend(&null_) {
  image.cursor = kStartCursor;
  useBackend(*this, b);
}

Screen::~Screen() { backend->afterResize = nullptr; }

TermSize Screen::size() { return TERMSIZE(*this); }
void Screen::showRaw(std::string_view bytes) { SHOWRAW(*this, bytes); }
void Screen::showAgain(std::function<void()> redraw) { SHOWRAWAGAIN(*this, std::move(redraw)); }
void Screen::repaint() { SCREENREPAINT(*this); }
std::string Screen::query(std::string_view request, char terminator, int timeoutMs) {
  return TERMQUERY(*this, request, terminator, timeoutMs);
}

void useBackend(Screen& scr, Backend* b) {
  scr.backend->afterResize = nullptr;
  scr.backend = b ? b : &scr.null_;
  // A picture that was up goes back over the cells drawn again.
  scr.backend->afterResize = [&scr] {
    if (scr.redrawPicture) scr.redrawPicture();
  };
  scr.framed = false;
  scr.dirty = true;
}

void kitPresent(Screen& scr) {
  scr.backend->present(scr.image);
  scr.dirty = false;
  if (scr.backend->paced()) {
    scr.lastFrame = scr.backend->nowMs();
    scr.framed = true;
  }
}

void kitTouched(Screen& scr) {
  scr.dirty = true;
  if (!scr.backend->paced()) return;
  if (!scr.framed || scr.backend->nowMs() - scr.lastFrame >= kFrameMs) kitPresent(scr);
}

// ---- The whole screen.

void SCRSAVE(Screen& scr, ScreenBuffer& buf) {
  std::uint8_t* p = buf.cells;
  for (const auto& row : scr.image.cells) {
    for (const Cell& c : row) {
      *p++ = c.ch;
      *p++ = c.attr;
    }
  }
  buf.row = static_cast<std::uint8_t>(scr.image.row);
  buf.col = static_cast<std::uint8_t>(scr.image.col);
}

void SCRRESTORE(Screen& scr, const ScreenBuffer& buf) {
  const std::uint8_t* p = buf.cells;
  for (auto& row : scr.image.cells) {
    for (Cell& c : row) {
      c.ch = *p++;
      c.attr = *p++;
    }
  }
  scr.image.row = std::min<int>(buf.row, kScreenRows - 1);
  scr.image.col = std::min<int>(buf.col, kScreenCols - 1);
  kitTouched(scr);
}

void SCRCURSOR(Screen& scr, int row, int col) {
  scr.image.row = std::clamp(row, 0, kScreenRows - 1);
  scr.image.col = std::clamp(col, 0, kScreenCols - 1);
  kitTouched(scr);
}

void SCRPRINT(Screen& scr, std::string_view text) {
  int col = scr.image.col;
  for (char c : text) {
    if (col >= kScreenCols) break;
    scr.image.cells[scr.image.row][col++] =
        Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(scr.attr)};
  }
  scr.image.col = std::min(col, kScreenCols - 1);
  kitTouched(scr);
}

void SETATTR(Screen& scr, int attr) { scr.attr = attr & 0xFF; }
int GETATTR(Screen& scr) { return scr.attr; }

void CURSORON(Screen& scr) { setCursorState(scr, kStartCursor); }
void CURSOROFF(Screen& scr) {
  CursorState s = scr.image.cursor;
  s.visible = false;
  setCursorState(scr, s);
}
void CURSORSHAPE(Screen& scr, int start, int end) { setCursorState(scr, CursorState{true, start & 7, end & 7}); }
CursorState cursorState(Screen& scr) { return scr.image.cursor; }
void setCursorState(Screen& scr, CursorState s) {
  scr.image.cursor = s;
  kitTouched(scr);
}

int VIDEOMODE(Screen& scr) { return scr.backend->videoMode(); }

std::uint8_t screenChar(const Screen& scr, int row, int col) {
  return onScreen(row, col) ? scr.image.cells[row][col].ch : 0;
}
std::uint8_t screenAttr(const Screen& scr, int row, int col) {
  return onScreen(row, col) ? scr.image.cells[row][col].attr : 0;
}
void screenCursor(const Screen& scr, int& row, int& col) {
  row = scr.image.row;
  col = scr.image.col;
}

// ---- Keys.

Key GETKEY(Screen& scr) {
  kitPresent(scr);
  for (;;) {
    Key k;
    if (!scr.backend->readKey(k, -1)) continue;
    if (k.cls != kClsUnknown) return k;
    BEEP(scr);
  }
}

bool GETKEYTIMED(Screen& scr, Key& key, int seconds) {
  kitPresent(scr);
  const long long deadline = scr.backend->nowMs() + 1000LL * seconds;
  for (;;) {
    long long left = deadline - scr.backend->nowMs();
    if (left <= 0) return false;
    Key k;
    if (!scr.backend->readKey(k, static_cast<int>(left))) return false;
    if (k.cls != kClsUnknown) {
      key = k;
      return true;
    }
    BEEP(scr);
  }
}

void FLUSHKEYS(Screen& scr) {
  Key k;
  while (scr.backend->readKey(k, 0)) {
  }
}

void WAITKEY(Screen& scr) {
  FLUSHKEYS(scr);
  kitPresent(scr);
  Key k;
  while (!scr.backend->readKey(k, -1)) {
  }
}

bool ESCPRESSED(Screen& scr) {
  bool esc = false;
  if (scr.dirty) kitTouched(scr);  // a solve shows its progress at the frame pace
  const int every = scr.backend->pollEveryMs();
  const long long now = every > 0 ? scr.backend->nowMs() : 0;
  if (every == 0 || now - scr.lastPoll >= every || now < scr.lastPoll) {
    scr.lastPoll = now;
    Key k;
    while (scr.backend->readKey(k, 0)) {
      if (k.cls == kClsEscape) esc = true;
    }
  }
  return esc;
}

void BEEP(Screen& scr) { scr.backend->beep(); }

// ---- Pictures and the terminal.

void SHOWRAW(Screen& scr, std::string_view bytes) {
  kitPresent(scr);
  scr.backend->showRaw(bytes);
}

void SHOWRAWAGAIN(Screen& scr, std::function<void()> redraw) { scr.redrawPicture = std::move(redraw); }

void SCREENREPAINT(Screen& scr) {
  scr.redrawPicture = nullptr;
  scr.backend->repaintAll();
  scr.dirty = true;
}

std::string TERMQUERY(Screen& scr, std::string_view request, char terminator, int timeoutMs) {
  return scr.backend->query(request, terminator, timeoutMs);
}

TermSize TERMSIZE(Screen& scr) { return scr.backend->size(); }

void TERMSUSPEND(Screen& scr) {
  kitPresent(scr);  // what the user saw last is what the other program starts over
  scr.backend->suspend();
}

void TERMRESUME(Screen& scr) {
  scr.backend->resume();
  kitPresent(scr);
}

}  // namespace kav
