#pragma once
// The screen kit. This header is the seam the rest of the program relies on.
//
// The program draws on a virtual 80 x 25 screen of (character, attribute) cells plus
// a cursor; windows, menus and prompts draw into it. A backend shows it: the terminal
// (ui/terminal), a scripted keyboard for tests (ui/scripted) or nothing at all (batch
// mode, the default). The virtual screen is always exact; the terminal is refreshed
// at a human rate and always before a key is awaited.
//
// Characters are those of the PC code page (176 light shade, 179/196/218... single
// lines); attributes are PC text attributes: high nibble background, low nibble
// foreground (31 bright white on blue, 112 black on light grey, 7 light grey on black).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kav {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// A key: for extended keys ch is the scan code. cls is the key class:
// 0 function keys, 2 printable, 3 digits "-" "." "+", 4 Enter, 8 editing and cursor
// keys, 16 Esc, 32 Ctrl-A to Ctrl-Z. Names of the classes and codes: ui/keys.hpp.
struct Key {
  int ch = 0;
  int cls = 0;
};

// ---- Windows. Rows and columns inside a window count from 0 at the first cell
// inside the border. Ids are 1 to kMaxWindow; defining window n attaches output
// unit n, whose lines are written at the window cursor (the first character of a
// line is carriage control: " " next row, "0" two rows down, "+" column 0 of the
// same row, "&" stay).

constexpr int kMaxWindow = 31;
constexpr int kFrameBorder = 1;
constexpr int kFrameWrap = 4;
constexpr int kFrameScroll = 8;

struct WindowDim {
  int top = 0, left = 0, bottom = 0, right = 0;
  int frame = 0;
  int attr = 0;
};

// (Re)defines a window; its title and unit stay. False for a bad id or rectangle.
bool WDEFINE(int id, int top, int left, int bottom, int right, int frame, int attr);
WindowDim WGETDIM(int id);
// Blanks the inside of window id, cursor to (0, 0), border and title redrawn.
void WCLEAR(int id);
// Fills the inside with character ch; border and title redrawn.
void WFILL(int id, int ch);
// Title kept with the window and drawn with its border. edge: 0 top, 1 bottom,
// 2 left, 3 right; align: 0 centred, odd at the start, other even at the end;
// attr 0 is the window colour. False when refused (no such window, no border) or cut.
bool WTITLE(int id, std::string_view text, int edge, int align, int attr);
void WSETCUR(int id, int row, int col);
void WGETCUR(int id, int& row, int& col);
// Writes at the window cursor, trailing blanks dropped; "\r" returns to column 0,
// "\n" starts the next row. Long text wraps or is cut, and the bottom row scrolls
// or beeps and drops the rest, as the frame says.
void WPRINT(int id, std::string_view text);
void WPRINTAT(int id, int row, int col, std::string_view text);
// One character at an inside position, the window cursor untouched.
void WPUTCHAR(int id, int row, int col, int ch);
// Scrolls the inside up n rows (down when n < 0).
void WSCROLL(int id, int n);
// Text at an inside position in a colour of its own (a highlight), every character
// written, blanks too, and cut at the inside's right edge; the window cursor is
// untouched.
void WPRINTATTR(int id, int row, int col, std::string_view text, int attr);
// Width and height of the inside.
int WWIDTH(int id);
int WHEIGHT(int id);

// ---- The whole screen.

// The screen's cells as the PC keeps them (character, attribute, row by row), then
// the cursor.
struct ScreenBuffer {
  std::uint8_t cells[kScreenRows * kScreenCols * 2] = {};
  std::uint8_t row = 0;
  std::uint8_t col = 0;
};
void SCRSAVE(ScreenBuffer& buf);
void SCRRESTORE(const ScreenBuffer& buf);

void SCRCURSOR(int row, int col);
// Text at the screen cursor in the current colour; the cursor follows.
void SCRPRINT(std::string_view text);
void SETATTR(int attr);
int GETATTR();

// The hardware cursor. CURSORON shows it with its start-up shape.
void CURSORON();
void CURSOROFF();
void CURSORSHAPE(int start, int end);  // scan lines 0..7; 0 to 7 is a block
struct CursorState {
  bool visible = true;
  int start = 6, end = 7;
};
CursorState cursorState();
void setCursorState(CursorState s);

// 7 on a monochrome screen, 3 otherwise.
int VIDEOMODE();

// A cell of the virtual screen (what tests read, and what SCRSAVE copies).
std::uint8_t screenChar(int row, int col);
std::uint8_t screenAttr(int row, int col);
void screenCursor(int& row, int& col);
// A row's characters from col, len of them (CP437 bytes).
std::string screenText(int row, int col = 0, int len = kScreenCols);

// ---- Keys.

// Next key, no echo; keys of no class beep and are skipped. With no keyboard (batch
// mode) it answers Esc.
Key GETKEY();
// As GETKEY, giving up after the given seconds: false on time-out.
bool GETKEYTIMED(Key& key, int seconds);
// Discards type-ahead and waits for any key.
void WAITKEY();

// Non-blocking: true when a waiting key was Esc (waiting keys are discarded), or when
// an interrupt was requested since the last call.
bool ESCPRESSED();

// Async-signal-safe: makes the next ESCPRESSED report true (Ctrl-C in batch mode).
void requestEscape() noexcept;

void BEEP();

// ---- Menu items (the menu machinery behind MENU, message and yes/no boxes).

// Help texts of the items added after this call appear at this screen position.
void MHELPAT(int row, int col);
// Adds an item to the pending menu: its text at a screen position, its value and
// its help text (full length).
void MITEM(std::string_view text, int row, int col, int value, std::string_view help);
// Runs the pending menu in colour attr; mode 1 enables hot keys, 2 shows the help
// texts. Returns false on an empty menu. On a choice, value is the item's value and
// text (keeping its length) receives the item's text. The pending menu is emptied.
bool MSELECT(int& value, std::string& text, int attr, int mode);

// ---- Pictures. The terminal stays with the kit: a picture's bytes (sixel, kitty, iTerm2
// or coloured text rows with their own cursor moves) are written straight to the
// terminal over the current screen, and after the picture the kit repaints every cell.
void SHOWRAW(std::string_view bytes);
// While a picture is up, a terminal that changes size has its cells drawn again and
// then this, which draws the picture again over them; SCREENREPAINT ends it.
void SHOWRAWAGAIN(std::function<void()> redraw);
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

// ---- Another program on the terminal.

// Hands the terminal to another program: the user's own terminal modes come back
// and the program's screen is left. TERMRESUME takes it back and draws every cell
// again (the virtual screen is unchanged; what the other program drew is gone).
void TERMSUSPEND();
void TERMRESUME();

// ---- Folders, programs and directory listings.

// The current folder as an absolute path; blank when it cannot be told (removed).
std::string CURDIR();
// The folder of the running program, ending in "/"; blank when it cannot be told.
std::string PROGDIR();
// Where a program of that name is run from: a name with a "/" is itself, any other
// the first folder of PATH holding it (empty and relative entries of PATH, "." among
// them, are skipped: the current folder holds the user's files, not programs). Only
// an executable regular file counts; blank when there is none.
std::string FINDPROG(std::string_view name);

// A directory listing in progress: the entry found, and where the listing stands.
struct FindState;
struct FileFind {
  std::string name;      // without the folder
  bool folder = false;   // links followed
  bool regular = false;  // an ordinary file, links followed
  std::shared_ptr<FindState> state;
};
// The first, then each next entry matching pattern (a file name pattern with * ? [],
// case-sensitive; "*.*" and "*" match every name; a leading "." must be matched by
// name, so hidden files stay out of "*"). A folder part ("runs/*.SAV") lists that
// folder. False when there are no more; the listing is then closed.
bool FINDFIRST(std::string_view pattern, FileFind& found);
bool FINDNEXT(FileFind& found);

// Puts the kit back to its start: blank screen, no windows (their units detached),
// no pending menu, colour 7, cursor on, the null backend. For tests.
void resetScreenKit();

}  // namespace kav
