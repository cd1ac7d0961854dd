#pragma once
// The screen kit: the two operations the iteration driver needs. The full kit
// (windows, keys, backends) grows around these.

namespace kav {

// Blanks the inside of window id, cursor to (0, 0), border and title redrawn.
void WCLEAR(int id);

// Non-blocking: true when a waiting key was Esc (waiting keys are discarded), or when
// an interrupt was requested since the last call.
bool ESCPRESSED();

// Async-signal-safe: makes the next ESCPRESSED report true (Ctrl-C in batch mode).
void requestEscape() noexcept;

}  // namespace kav
