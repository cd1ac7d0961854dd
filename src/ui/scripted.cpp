#include "ui/scripted.hpp"

#include "ui/keys.hpp"

namespace kav {

ScriptedBackend& ScriptedBackend::key(Key k) {
  queue_.push_back(Event{false, k});
  return *this;
}

ScriptedBackend& ScriptedBackend::type(std::string_view text) {
  for (char c : text) key(asciiKey(static_cast<unsigned char>(c)));
  return *this;
}

ScriptedBackend& ScriptedBackend::pause() {
  queue_.push_back(Event{true, {}});
  return *this;
}

ScriptedBackend& ScriptedBackend::junk() { return key(Key{0, kClsUnknown}); }

void ScriptedBackend::present(const ScreenImage& screen) {
  ++presents;
  shown = screen;
}

bool ScriptedBackend::readKey(Key& k, int timeoutMs) {
  if (timeoutMs > 0) waits.push_back(timeoutMs);
  if (timeoutMs != 0) seen.push_back(shown);
  for (;;) {
    if (queue_.empty()) {
      if (timeoutMs == 0) return false;
      throw ScriptExhausted();
    }
    Event e = queue_.front();
    if (!e.pause) {
      queue_.pop_front();
      k = e.key;
      return true;
    }
    if (timeoutMs == 0) return false;  // nothing typed yet; the pause stays
    queue_.pop_front();
    if (timeoutMs > 0) {
      clock += timeoutMs;
      return false;
    }
    clock += 1000;  // a wait for ever outlasts the pause
  }
}

}  // namespace kav
