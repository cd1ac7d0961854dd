#include "ui/screen.hpp"

#include <csignal>

namespace kav {
namespace {
volatile std::sig_atomic_t g_escape = 0;
}

void WCLEAR(int) {}

bool ESCPRESSED() {
  bool e = g_escape != 0;
  g_escape = 0;
  return e;
}

void requestEscape() noexcept { g_escape = 1; }

}  // namespace kav
