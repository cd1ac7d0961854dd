#include "ui/screen.hpp"

#include <csignal>

namespace kav {
namespace {
volatile std::sig_atomic_t g_escape = 0;
}

// No screen yet: the batch behaviour.
void WCLEAR(int) {}
Key GETKEY() { return Key{27, 16}; }

bool ESCPRESSED() {
  bool e = g_escape != 0;
  g_escape = 0;
  return e;
}

void requestEscape() noexcept { g_escape = 1; }
void SHOWRAW(std::string_view) {}
void SCREENREPAINT() {}
std::string TERMQUERY(std::string_view, char, int) { return {}; }
TermSize TERMSIZE() { return {}; }

}  // namespace kav
