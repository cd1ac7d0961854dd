#include "study/pool.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>

#include "common/cores.hpp"
#include "common/error.hpp"
#include "study/cases.hpp"

extern char** environ;

namespace kav {
namespace fs = std::filesystem;
namespace {

using Clock = std::chrono::steady_clock;

// A case stopped for its time gets this long to save its field before it is killed.
constexpr double kStopGrace = 10.0;

// Blocks the signals the pool waits for, and puts the old mask back at the end.
class BlockedSignals {
 public:
  BlockedSignals() {
    sigemptyset(&set_);
    for (int s : {SIGCHLD, SIGINT, SIGTERM}) sigaddset(&set_, s);
    sigprocmask(SIG_BLOCK, &set_, &old_);
  }
  ~BlockedSignals() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
  BlockedSignals(const BlockedSignals&) = delete;
  BlockedSignals& operator=(const BlockedSignals&) = delete;
  const sigset_t& set() const { return set_; }

 private:
  sigset_t set_;
  sigset_t old_;
};

// One batch run under way.
struct Running {
  size_t index = 0;
  Clock::time_point started;
  bool timedOut = false;  // SIGINT sent for its time
  bool killed = false;
};

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Stops a run whose time is up, and kills one that does not stop.
void enforceTimeout(pid_t pid, Running& r, int timeout) {
  if (timeout <= 0) return;
  const double s = since(r.started);
  if (!r.timedOut && s > timeout) {
    kill(pid, SIGINT);
    r.timedOut = true;
  } else if (r.timedOut && !r.killed && s > timeout + kStopGrace) {
    kill(pid, SIGKILL);
    r.killed = true;
  }
}

CaseEnd endOf(const Running& r, int status, bool stopping, int timeout) {
  CaseEnd e;
  e.waitStatus = status;
  e.stopped = stopping;
  e.timedOut = r.timedOut ? timeout : 0;
  e.wallSeconds = since(r.started);
  return e;
}

}  // namespace

std::vector<std::string> withCoreShare(const std::vector<std::string>& batch, int jobs) {
  const auto has = [&](const char* word) { return std::find(batch.begin(), batch.end(), word) != batch.end(); };
  if (!has("--multigrid") || has("--threads")) return batch;
  std::vector<std::string> run = batch;
  run.insert(run.end(), {"--threads", std::to_string(std::max(1, usableCores() / std::max(1, jobs)))});
  return run;
}

std::string programPath() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("kavitron") : self.string();
}

std::vector<std::string> caseCommand(const std::string& folder, const std::vector<std::string>& runOptions) {
  std::vector<std::string> argv = {programPath(), "-C", folder, "--batch", "--quiet", "--summary", kSummaryFile};
  argv.insert(argv.end(), runOptions.begin(), runOptions.end());
  return argv;
}

pid_t startCase(const fs::path& folder, const std::vector<std::string>& batch) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw FileError(folder.string(), "no such case folder");
  const std::vector<std::string> args = caseCommand(folder.string(), caseRunOptions(folder, batch));
  clearCase(folder);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string out = (folder / kCaseOutput).string();
  const std::string err = (folder / kCaseErrors).string();

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGINT, SIGTERM, SIGCHLD, SIGPIPE}) sigaddset(&defaults, s);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &files, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  // The program is there (it is this one): what failed is the folder's files.
  if (rc != 0) throw FileError(folder.string(), osReason(rc));
  return pid;
}

int runOneCase(const fs::path& folder, const std::vector<std::string>& batch, int timeout) {
  const BlockedSignals blocked;
  Running run;
  run.started = Clock::now();
  const pid_t pid = startCase(folder, batch);
  bool stopped = false;
  int status = 0;
  for (;;) {
    const timespec tick{0, 250'000'000};
    const int sig = sigtimedwait(&blocked.set(), nullptr, &tick);
    if ((sig == SIGINT || sig == SIGTERM) && !stopped) {
      kill(pid, SIGINT);
      stopped = true;
    }
    if (!stopped) enforceTimeout(pid, run, timeout);
    if (waitpid(pid, &status, WNOHANG) == pid) break;
  }
  return recordCaseEnd(folder, batch, endOf(run, status, stopped && !run.timedOut, timeout)).state == CaseState::Done
             ? 0
             : 1;
}

void countEnd(SweepCounts& counts, const CaseResult& r) {
  if (r.state == CaseState::Done) ++counts.done;
  if (r.state == CaseState::Failed) ++counts.failed;
}

PoolEnd runPool(const std::vector<fs::path>& folders, const std::vector<std::string>& batch,
                 const PoolSettings& settings, SweepCounts& counts, Progress& progress,
                 const std::function<void(const fs::path&)>& prepare) {
  const BlockedSignals blocked;
  std::map<pid_t, Running> running;
  size_t next = 0;      // the next case to start
  size_t prepared = 0;  // the folders before it are ready
  std::vector<bool> lost(folders.size());
  auto fail = [&](size_t k, const FileError& e) {
    progress.complain(e.what());
    lost[k] = true;
    ++counts.failed;
  };
  // A folder that cannot be readied loses its case alone: the running ones must
  // still be waited for.
  auto ready = [&](size_t k) {
    for (; prepared <= k; ++prepared) {
      try {
        prepare(folders[prepared]);
      } catch (const FileError& e) {
        fail(prepared, e);
      }
    }
  };
  const std::vector<std::string> run = withCoreShare(batch, settings.jobs);
  bool stopping = false;
  progress.update(counts);
  while (running.size() > 0 || (!stopping && next < folders.size())) {
    while (!stopping && next < folders.size() && static_cast<int>(running.size()) < settings.jobs) {
      const size_t k = next++;
      ready(k);
      if (lost[k]) continue;
      try {
        Running r;
        r.index = k;
        r.started = Clock::now();
        running[startCase(folders[k], run)] = r;
      } catch (const FileError& e) {
        fail(k, e);
      }
    }
    counts.running = static_cast<int>(running.size());
    progress.update(counts);
    timespec tick{0, 250'000'000};  // redraws the time left between ends
    // While the cases run, the folders of the next ones are written, one between
    // two looks at the signals, so that a place freed is taken at once.
    if (!stopping && prepared < folders.size() && prepared < next + static_cast<size_t>(settings.jobs)) {
      ready(prepared);
      tick = timespec{0, 0};
    }
    const int sig = sigtimedwait(&blocked.set(), nullptr, &tick);
    if ((sig == SIGINT || sig == SIGTERM) && !stopping) {
      stopping = true;
      for (const auto& [pid, r] : running) kill(pid, SIGINT);
    }
    for (auto& [pid, r] : running)
      if (!stopping) enforceTimeout(pid, r, settings.timeout);
    int status = 0;
    for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
      const auto it = running.find(pid);
      if (it == running.end()) continue;
      const fs::path& folder = folders[it->second.index];
      const CaseResult r = recordCaseEnd(folder, batch, endOf(it->second, status, stopping, settings.timeout));
      countEnd(counts, r);
      running.erase(it);
      counts.running = static_cast<int>(running.size());
      progress.caseEnded(counts, folder.filename().string(), r);
    }
  }
  counts.running = 0;
  return stopping ? PoolEnd::Interrupted : PoolEnd::Finished;
}

}  // namespace kav
