#pragma once
// What shows the virtual screen and gives the keys: the terminal (ui/terminal), a
// test script (ui/scripted), or nothing (batch mode, the default). The kit talks to
// exactly one backend at a time.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/keys.hpp"
#include "ui/passthrough.hpp"
#include "ui/screencells.hpp"

namespace kav {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
};

// The virtual screen: cells, the cursor and how it shows.
struct ScreenImage {
  Cell cells[kScreenRows][kScreenCols];
  int row = 0, col = 0;
  CursorState cursor;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the screen as it is now.
  virtual void present(const ScreenImage& screen) = 0;
  // The next key: timeoutMs < 0 waits for ever, 0 only looks at what is waiting.
  // False when no key came. A key of class kClsUnknown is one the program has no
  // use for.
  virtual bool readKey(Key& key, int timeoutMs) = 0;
  virtual void beep() = 0;
  // A monotonic clock in milliseconds; it paces the refresh.
  virtual long long nowMs() = 0;
  // False when presenting costs nothing worth pacing (no terminal behind it).
  virtual bool paced() const { return true; }
  // Looking for waiting keys costs a system call: the Esc test of a running solve
  // looks at most this often (0: every time).
  virtual int pollEveryMs() const { return 0; }
  virtual int videoMode() const { return 3; }
  virtual void showRaw(std::string_view) {}
  virtual void repaintAll() {}
  virtual std::string query(std::string_view, char, int) { return {}; }
  virtual TermSize size() { return {}; }
  // Another program takes the terminal (the user's modes back, the screen left),
  // then gives it back; the next present() draws every cell.
  virtual void suspend() {}
  virtual void resume() {}
};

// Makes b the kit's backend (nullptr: the null backend of batch mode). The kit does
// not own it.
void useBackend(Backend* b);
// Puts the kit back to its start: blank screen, no windows (their units detached),
// no pending menu, colour 7, cursor on, the null backend. For tests.
void resetScreenKit();

// For the kit's own parts (windows, menu items): the screen they draw into, and the
// call that tells the kit it changed.
ScreenImage& kitScreen();
void kitTouched();
// Shows the screen now (before a key is awaited).
void kitPresent();
// The backend drew every cell again after the terminal changed size: a picture that
// was up goes back over them.
void kitResized();
// The parts' own resets, called by resetScreenKit.
void resetWindows();
void resetMenuItems();

// The refresh pace: at most one frame per this many milliseconds while drawing.
constexpr int kFrameMs = 33;

}  // namespace kav
