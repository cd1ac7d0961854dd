#pragma once
// Windows on the virtual screen. Rows and columns inside a window count from 0 at the
// first cell inside the border. Ids are 1 to kMaxWindow. Window n takes the lines of
// output unit n, written at the window cursor (the first character of a line is
// carriage control: " " next row, "0" two rows down, "+" column 0 of the same row,
// "&" stay).
#include <string_view>

#include "common/unitnumbers.hpp"
#include "common/units.hpp"
#include "ui/screen.hpp"

namespace kav {

constexpr int kFrameBorder = 1;
constexpr int kFrameWrap = 4;
constexpr int kFrameScroll = 8;

struct WindowDim {
  int top = 0, left = 0, bottom = 0, right = 0;
  int frame = 0;
  int attr = 0;
};

// The screen lends its windows to a run's output units while the loan lasts: unit n,
// from kFirstWindowUnit on, writes into window n (when it is defined). The units below
// are the run's files.
constexpr int kFirstWindowUnit = WCALC;
class WindowLoan {
 public:
  WindowLoan(Screen& scr, OutputUnits& units);
  ~WindowLoan();
  WindowLoan(const WindowLoan&) = delete;
  WindowLoan& operator=(const WindowLoan&) = delete;

 private:
  OutputUnits& units_;
};

// One line of output unit id into its window, carriage control first (above), the
// text as written, trailing blanks and all, so that an answer typed next follows it.
void WLINE(Screen& scr, int id, std::string_view line);

// (Re)defines a window; its title stays. False for a bad id or rectangle.
bool WDEFINE(Screen& scr, int id, int top, int left, int bottom, int right, int frame, int attr);
WindowDim WGETDIM(Screen& scr, int id);
// Blanks the inside of window id, cursor to (0, 0), border and title redrawn.
void WCLEAR(Screen& scr, int id);
// Fills the inside with character ch; border and title redrawn.
void WFILL(Screen& scr, int id, int ch);
// Title kept with the window and drawn with its border. edge: 0 top, 1 bottom,
// 2 left, 3 right; align: 0 centred, odd at the start, other even at the end;
// attr 0 is the window colour. False when refused (no such window, no border) or cut.
bool WTITLE(Screen& scr, int id, std::string_view text, int edge, int align, int attr);
void WSETCUR(Screen& scr, int id, int row, int col);
void WGETCUR(Screen& scr, int id, int& row, int& col);
// Writes at the window cursor, trailing blanks dropped; "\r" returns to column 0,
// "\n" starts the next row. Long text wraps or is cut, and the bottom row scrolls
// or beeps and drops the rest, as the frame says.
void WPRINT(Screen& scr, int id, std::string_view text);
void WPRINTAT(Screen& scr, int id, int row, int col, std::string_view text);
// One character at an inside position, the window cursor untouched.
void WPUTCHAR(Screen& scr, int id, int row, int col, int ch);
// Scrolls the inside up n rows (down when n < 0).
void WSCROLL(Screen& scr, int id, int n);
// Text at an inside position in a colour of its own (a highlight), every character
// written, blanks too, and cut at the inside's right edge; the window cursor is
// untouched.
void WPRINTATTR(Screen& scr, int id, int row, int col, std::string_view text, int attr);
// Width and height of the inside.
int WWIDTH(Screen& scr, int id);
int WHEIGHT(Screen& scr, int id);

}  // namespace kav
