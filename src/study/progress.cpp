#include "study/progress.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "common/complaint.hpp"

namespace kav {

std::string progressLine(const SweepCounts& c, double secondsLeft, int width) {
  char tail[160];
  std::string left = "";
  if (secondsLeft >= 0) {
    const long s = static_cast<long>(secondsLeft + 0.5);
    char t[40];
    if (s >= 3600) {
      std::snprintf(t, sizeof t, "  %ld:%02ld:%02ld left", s / 3600, s / 60 % 60, s % 60);
    } else {
      std::snprintf(t, sizeof t, "  %ld:%02ld left", s / 60, s % 60);
    }
    left = t;
  }
  std::snprintf(tail, sizeof tail, " %d/%d done  %d failed  %d running%s", c.done, c.total, c.failed, c.running,
                left.c_str());
  const int barWidth = std::min(40, width - static_cast<int>(std::string(tail).size()) - 2);
  std::string line;
  if (barWidth >= 5) {
    const int total = c.total > 0 ? c.total : 1;
    const int full = barWidth * (c.done + c.failed) / total;
    line.assign(1, '[');
    line.append(static_cast<size_t>(full), '#');
    line.append(static_cast<size_t>(barWidth - full), '.');
    line.push_back(']');
  }
  line += tail;
  if (static_cast<int>(line.size()) > width) line.resize(static_cast<size_t>(width));
  return line;
}

std::string caseEndLine(const SweepCounts& c, const std::string& folder, const CaseResult& r) {
  char count[48];
  std::snprintf(count, sizeof count, "[%d/%d] ", c.done + c.failed, c.total);
  std::string line = count;
  line.append(folder).append(": ").append(caseStatus(r));
  if (r.state == CaseState::Failed) return line + ": " + r.message;
  if (r.summary.is_object() && r.summary.contains("outcome") && r.summary["outcome"].contains("iterations"))
    line += ", " + r.summary["outcome"]["iterations"].dump() + " iterations";
  char wall[40];
  std::snprintf(wall, sizeof wall, ", %.2f s", r.run.wallSeconds);
  return line + wall;
}

Progress::Progress(const SweepCounts& start)
    : terminal_(isatty(STDERR_FILENO) == 1),
      startFinished_(start.done + start.failed),
      started_(std::chrono::steady_clock::now()) {}

double Progress::secondsLeft(const SweepCounts& c) const {
  const int finished = c.done + c.failed - startFinished_;
  if (finished <= 0) return -1;
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  return elapsed / finished * (c.total - c.done - c.failed);
}

void Progress::update(const SweepCounts& c) {
  if (!terminal_) return;
  winsize ws{};
  const int width = ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 ? ws.ws_col - 1 : 79;
  std::fprintf(stderr, "\r%s\033[K", progressLine(c, secondsLeft(c), width).c_str());
  std::fflush(stderr);
}

void Progress::caseEnded(const SweepCounts& c, const std::string& folder, const CaseResult& r) {
  if (terminal_) {
    update(c);
  } else {
    std::fprintf(stderr, "%s\n", caseEndLine(c, folder, r).c_str());
    std::fflush(stderr);
  }
}

void Progress::finish(const SweepCounts& c) {
  if (terminal_) std::fprintf(stderr, "\r\033[K%s\n", progressLine(c, -1, 79).c_str());
}

void Progress::say(std::string_view line) const {
  if (terminal_) std::fputs("\r\033[K", stderr);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Progress::complain(std::string_view what) const {
  if (terminal_) std::fputs("\r\033[K", stderr);
  kav::complain(what);
}

}  // namespace kav
