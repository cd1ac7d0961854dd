#pragma once
// A shell in a tmux pane on a private server: the real terminal the end-to-end tests
// drive the program in. Keys go in with send-keys, the screen comes out with
// capture-pane; waits poll the pane with a deadline.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace kav {

// The standard output of a shell command.
inline std::string shellOutput(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  return q + "'";
}

class TmuxPane {
 public:
  static bool available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

  // A shell with TERM=tmux-256color, in dir, at cols x rows.
  TmuxPane(const std::string& dir, const std::string& name, int cols = 80, int rows = 25)
      : socket_("kav-" + std::to_string(getpid()) + "-" + name) {
    tmux("-f /dev/null new-session -d -s S -x " + std::to_string(cols) + " -y " + std::to_string(rows) + " -c " +
         shellQuote(dir) + " " + shellQuote("env TERM=tmux-256color PS1='kav$ ' sh"));
    waitFor([](const std::string& s) { return s.find("kav$") != std::string::npos; }, 5000);
  }
  ~TmuxPane() { tmux("kill-server"); }
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  // Named keys (Enter, Escape, End, Down, ...).
  void keys(const std::string& names) { tmux("send-keys -t S " + names); }
  // Literal text.
  void type(const std::string& text) { tmux("send-keys -t S -l " + shellQuote(text)); }
  // A command line for the pane's shell.
  void run(const std::string& line) {
    type(line);
    keys("Enter");
  }
  std::string screen(bool colours = false) { return tmux(std::string("capture-pane -t S -p") + (colours ? " -e" : "")); }
  // A tmux format of the pane ("#{cursor_flag}": 1 while the cursor is shown).
  std::string format(const std::string& f) {
    std::string out = tmux("display -p -t S " + shellQuote(f));
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
  }
  void resize(int cols, int rows) {
    tmux("resize-window -t S -x " + std::to_string(cols) + " -y " + std::to_string(rows));
  }

  bool waitFor(const std::function<bool(const std::string&)>& ok, int timeoutMs) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      last_ = screen();
      if (ok(last_)) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
  }
  bool waitForText(const std::string& text, int timeoutMs = 5000) {
    return waitFor([&](const std::string& s) { return s.find(text) != std::string::npos; }, timeoutMs);
  }
  // A screen showing `text` and no longer `gone`: tmux can show a screen half
  // repainted, the new text already there and the old not yet overdrawn.
  bool waitForTextWithout(const std::string& text, const std::string& gone, int timeoutMs = 5000) {
    return waitFor(
        [&](const std::string& s) { return s.find(text) != std::string::npos && s.find(gone) == std::string::npos; },
        timeoutMs);
  }
  // The screen as the last wait saw it, for failure messages.
  const std::string& last() const { return last_; }

 private:
  std::string tmux(const std::string& args) { return shellOutput("tmux -L " + socket_ + " " + args + " 2>/dev/null"); }

  std::string socket_;
  std::string last_;
};

}  // namespace kav
