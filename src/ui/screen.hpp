#pragma once
// The screen session: the virtual 80 x 25 screen plus the cursor, the one backend that
// shows it and gives the keys, the window table and the pending menu. Every routine of
// the kit draws into the session it is handed: the program makes one for its terminal,
// a test one for its script. The screen is also the surface the terminal offers to
// pictures (common/termsurface).
//
// The virtual screen is always exact; the terminal is refreshed at a human rate and
// always before a key is awaited.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/screensize.hpp"
#include "common/termsurface.hpp"
#include "common/units.hpp"
#include "ui/backend.hpp"
#include "ui/keys.hpp"
#include "ui/screencells.hpp"

namespace kav {

constexpr int kMaxWindow = 31;

// The refresh pace: at most one frame per this many milliseconds while drawing.
constexpr int kFrameMs = 33;

// A window of the table (ui/window).
struct WindowTitle {
  std::string text;
  int edge = 0, align = 0, attr = 0;
};
struct Window {
  bool defined = false;
  int top = 0, left = 0, bottom = 0, right = 0, frame = 0, attr = 7;
  WindowTitle title;
  int row = 0, col = 0;  // cursor; col may equal the width: the next character wraps
};

// An item of the pending menu (ui/menuitems).
struct MenuItem {
  std::string text;
  int row = 0, col = 0;
  int value = 0;
  int hot = -1;     // none for an all-blank text
  int second = -1;  // none unless the menu gave one
  std::string help;
  int helpRow = 0, helpCol = 0;
};

class Screen final : public TermSurface {
 public:
  // A blank screen, colour 7, the cursor on, no windows, shown by backend (nullptr:
  // the null backend of batch mode). The screen does not own the backend.
  explicit Screen(Backend* backend = nullptr);
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // What the kit's parts keep; everyone else goes through the routines.
  // The cells, the cursor, and the colour SCRPRINT writes in.
  ScreenImage image;
  int attr = 7;
  // The backend and the refresh pace.
  Backend* backend;
  bool dirty = false;
  long long lastFrame = 0;
  bool framed = false;  // whether lastFrame means anything yet
  long long lastPoll = 0;
  std::function<void()> redrawPicture;  // the picture that is up, drawn again
  // The window table (ui/window), ids from 1, and the sinks that write a unit's lines
  // into them, for the units a window loan attaches.
  Window windows[kMaxWindow + 1];
  std::unique_ptr<UnitSink> windowUnits[kMaxWindow + 1];
  // The pending menu (ui/menuitems), and where the help texts of items added next go.
  std::vector<MenuItem> menu;
  int helpRow = kScreenRows - 1, helpCol = 0;

 private:
  friend void useBackend(Screen& scr, Backend* b);
  // The surface, through the routines of the terminal passed through below.
  TermSize size() override;
  void showRaw(std::string_view bytes) override;
  void showAgain(std::function<void()> redraw) override;
  void repaint() override;
  std::string query(std::string_view request, char terminator, int timeoutMs) override;

  NullBackend null_;
};

// Makes b the screen's backend (nullptr: the null backend). The screen does not own it.
void useBackend(Screen& scr, Backend* b);

// For the kit's parts: the screen changed (shown when a frame is due), and the screen
// shown now (before a key is awaited).
void kitTouched(Screen& scr);
void kitPresent(Screen& scr);

// ---- The whole screen.

void SCRSAVE(Screen& scr, ScreenBuffer& buf);
void SCRRESTORE(Screen& scr, const ScreenBuffer& buf);

void SCRCURSOR(Screen& scr, int row, int col);
// Text at the screen cursor in the current colour; the cursor follows.
void SCRPRINT(Screen& scr, std::string_view text);
void SETATTR(Screen& scr, int attr);
int GETATTR(Screen& scr);

// The hardware cursor. CURSORON shows it with its start-up shape.
void CURSORON(Screen& scr);
void CURSOROFF(Screen& scr);
void CURSORSHAPE(Screen& scr, int start, int end);  // scan lines 0..7; 0 to 7 is a block
CursorState cursorState(Screen& scr);
void setCursorState(Screen& scr, CursorState s);

// 7 on a monochrome screen, 3 otherwise.
int VIDEOMODE(Screen& scr);

// A cell of the virtual screen (what tests read, and what SCRSAVE copies).
std::uint8_t screenChar(const Screen& scr, int row, int col);
std::uint8_t screenAttr(const Screen& scr, int row, int col);
void screenCursor(const Screen& scr, int& row, int& col);

// ---- Keys.

// Next key, no echo; keys of no class beep and are skipped. With no keyboard (batch
// mode) it answers Esc.
Key GETKEY(Screen& scr);
// As GETKEY, giving up after the given seconds: false on time-out.
bool GETKEYTIMED(Screen& scr, Key& key, int seconds);
// Discards type-ahead and waits for any key.
void WAITKEY(Screen& scr);
// Discards the keys already waiting (the rest of a burst that came with the key just
// read), without waiting.
void FLUSHKEYS(Screen& scr);
// Non-blocking: true when a waiting key was Esc (waiting keys are discarded).
bool ESCPRESSED(Screen& scr);
void BEEP(Screen& scr);

// ---- The terminal passed through the kit, which alone knows it. A picture's bytes
// (sixel, kitty, iTerm2 or coloured text rows with their own cursor moves) are written
// straight to the terminal over the current screen, and after the picture the kit
// repaints every cell; another program may have the terminal for a while.

void SHOWRAW(Screen& scr, std::string_view bytes);
// While a picture is up, a terminal that changes size has its cells drawn again and
// then this, which draws the picture again over them; SCREENREPAINT ends it.
void SHOWRAWAGAIN(Screen& scr, std::function<void()> redraw);
void SCREENREPAINT(Screen& scr);

// Sends request to the terminal and collects its answer up to and including the
// terminator, or what came within timeoutMs. Empty with no terminal.
std::string TERMQUERY(Screen& scr, std::string_view request, char terminator, int timeoutMs);

// The terminal's size in cells and, where it tells, in pixels.
TermSize TERMSIZE(Screen& scr);

// Hands the terminal to another program: the user's own terminal modes come back
// and the program's screen is left. TERMRESUME takes it back and draws every cell
// again (the virtual screen is unchanged; what the other program drew is gone).
void TERMSUSPEND(Screen& scr);
void TERMRESUME(Screen& scr);

}  // namespace kav
