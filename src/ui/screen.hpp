#pragma once
// The screen kit. This header is the seam the rest of the program relies on; the
// kit's windows, keys and backends grow behind it.
#include <string>
#include <string_view>

namespace kav {

// A key: for extended keys ch is the scan code. cls is the key class:
// 0 function keys, 2 printable, 3 digits "-" "." "+", 4 Enter, 8 editing and cursor
// keys, 16 Esc, 32 Ctrl-A to Ctrl-Z.
struct Key {
  int ch = 0;
  int cls = 0;
};

// Blanks the inside of window id, cursor to (0, 0), border and title redrawn.
void WCLEAR(int id);

// Next key, no echo. With no keyboard (batch mode) it answers Esc.
Key GETKEY();

// Non-blocking: true when a waiting key was Esc (waiting keys are discarded), or when
// an interrupt was requested since the last call.
bool ESCPRESSED();

// Async-signal-safe: makes the next ESCPRESSED report true (Ctrl-C in batch mode).
void requestEscape() noexcept;

// Pictures. The terminal stays with the kit: a picture's bytes (sixel, kitty, iTerm2
// or coloured text rows with their own cursor moves) are written straight to the
// terminal over the current screen, and after the picture the kit repaints every cell.
void SHOWRAW(std::string_view bytes);
void SCREENREPAINT();

// Sends request to the terminal and collects its answer up to and including the
// terminator, or what came within timeoutMs. Empty with no terminal.
std::string TERMQUERY(std::string_view request, char terminator, int timeoutMs);

// The terminal's size in cells and, where it tells, in pixels (0 when unknown).
struct TermSize {
  int cols = 80;
  int rows = 25;
  int pixelWidth = 0;
  int pixelHeight = 0;
};
TermSize TERMSIZE();

}  // namespace kav
