#include "study/slurm.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "study/cases.hpp"
#include "common/error.hpp"
#include "common/replace.hpp"

extern char** environ;

namespace kav {
namespace fs = std::filesystem;
namespace {

struct Captured {
  int status = -1;  // exit status, -1 when it did not start or ended by a signal
  std::string out;
};

// Runs a command found on PATH and collects its standard output; its errors go to ours.
Captured capture(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  Captured c;
  if (pipe2(fds, O_CLOEXEC) != 0) return c;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, fds[1], STDOUT_FILENO);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &files, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&files);
  close(fds[1]);
  if (rc == 0) {
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
      if (n > 0) c.out.append(buf, static_cast<size_t>(n));
      else if (errno != EINTR) break;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) c.status = WEXITSTATUS(status);
  }
  close(fds[0]);
  return c;
}

}  // namespace

std::string shellWord(const std::string& w) {
  bool plain = !w.empty();
  for (char c : w)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || std::string_view("/._-+=,:@%").find(c) != std::string_view::npos))
      plain = false;
  if (plain) return w;
  std::string q = "'";
  for (char c : w) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::vector<std::string> shellWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\' && k + 1 < text.size()) {
      word.push_back(text[++k]);
    } else if (c == '\'' || c == '"') {
      const size_t end = text.find(c, k + 1);
      if (end == std::string_view::npos) throw std::invalid_argument(std::string("--sbatch: an open quote ") + c + " in " + std::string(text));
      word.append(text.substr(k + 1, end - k - 1));
      k = end;
    } else {
      word.push_back(c);
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void checkSbatchOptions(const std::vector<std::string>& options) {
  for (const std::string& o : options)
    if (o == "-a" || o.rfind("--array", 0) == 0 || (o.rfind("-a", 0) == 0 && o.rfind("--", 0) != 0))
      throw std::invalid_argument("sbatch option " + o + ": the sweep makes the job array itself, one task a case");
}

std::string jobScript(const std::vector<fs::path>& folders, const std::vector<std::string>& batch, int timeout) {
  std::string s = "#!/bin/sh\n";
  s += "#SBATCH --job-name=kavitron-sweep\n";
  s += "#SBATCH --array=1-" + std::to_string(folders.size()) + "\n";
  s += "#SBATCH --ntasks=1\n#SBATCH --cpus-per-task=1\n";
  s += "case $SLURM_ARRAY_TASK_ID in\n";
  for (size_t k = 0; k < folders.size(); ++k) s += std::to_string(k + 1) + ") folder=" + shellWord(folders[k].string()) + " ;;\n";
  s += "*) exit 1 ;;\nesac\n";
  s += "exec " + shellWord(programPath()) + " sweep --run-case \"$folder\"";
  if (timeout > 0) s += " --timeout " + std::to_string(timeout);
  if (!batch.empty()) {
    s += " --";
    for (const std::string& o : batch) {
      s.push_back(' ');
      s.append(shellWord(o));
    }
  }
  return s + "\n";
}

std::string submitArray(const fs::path& dir, const std::vector<fs::path>& folders, const std::vector<std::string>& batch,
                        const std::vector<std::string>& sbatchOptions, int timeout) {
  const fs::path script = dir / "sweep.sbatch";
  const fs::path logs = dir / "slurm-logs";
  // An old failure or stopped solve must not count as this task's end.
  for (const fs::path& f : folders) clearCase(f);
  std::error_code ec;
  fs::create_directories(logs, ec);
  if (ec) throw FileError(logs.string(), ec.message());
  replaceFile(script.string(), jobScript(folders, batch, timeout));

  // The log's name goes as an argument: no quoting rules of #SBATCH lines to meet.
  std::vector<std::string> submit = {"sbatch", "--parsable", "--output=" + (logs / "task-%a.log").string()};
  submit.insert(submit.end(), sbatchOptions.begin(), sbatchOptions.end());
  submit.push_back(script.string());
  const Captured s = capture(submit);
  const std::string job = s.out.substr(0, s.out.find_first_of(";\n"));
  if (s.status != 0 || job.empty()) throw std::runtime_error("sbatch did not take the job array");
  return job;
}

QueuedTasks queuedTasks(const std::string& job) {
  QueuedTasks t;
  const Captured q = capture({"squeue", "--noheader", "--array", "--jobs", job, "--states", "PD,R,CG,CF,S",
                              "--format", "%t"});
  if (q.status != 0) return t;
  t.left = 0;
  std::istringstream in(q.out);
  for (std::string state; in >> state;) {
    ++t.left;
    if (state == "R" || state == "CG") ++t.running;
    if (state == "CG") ++t.ending;
  }
  return t;
}

PoolEnd watchArray(const std::string& job, const std::vector<fs::path>& folders, SweepCounts& counts,
                    Progress& progress) {
  // A case has ended when its tries went up.
  std::vector<int> triesBefore;
  std::vector<bool> ended(folders.size());
  for (const fs::path& f : folders) triesBefore.push_back(readCase(f).run.tries);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  sigset_t old;
  sigprocmask(SIG_BLOCK, &stop, &old);
  bool cancelled = false;
  int unanswered = 0;
  int waitedForCancel = 0;  // seconds
  size_t left = folders.size();
  for (;;) {
    const QueuedTasks q = queuedTasks(job);
    for (size_t k = 0; k < folders.size(); ++k) {
      if (ended[k]) continue;
      const CaseResult r = readCase(folders[k]);
      if (r.run.tries <= triesBefore[k]) continue;
      ended[k] = true;
      --left;
      countEnd(counts, r);
      counts.running = std::max(q.running, 0);
      progress.caseEnded(counts, folders[k].filename().string(), r);
    }
    counts.running = std::max(q.running, 0);
    progress.update(counts);
    // Every case accounted for: the tasks' ends in the queue need not be waited for,
    // unless the array was cancelled: then none of it may be left when the sweep ends.
    if (q.left == 0 || (left == 0 && !cancelled)) break;
    // A controller that stops answering for a minute leaves the tasks to it.
    unanswered = q.left < 0 ? unanswered + 1 : 0;
    if (unanswered > 60 || (cancelled && ++waitedForCancel > 30)) break;
    const timespec tick{1, 0};
    const int sig = sigtimedwait(&stop, nullptr, &tick);
    if ((sig == SIGINT || sig == SIGTERM) && !cancelled) {
      capture({"scancel", job});
      cancelled = true;
    }
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  counts.running = 0;
  return cancelled ? PoolEnd::Interrupted : PoolEnd::Finished;
}

}  // namespace kav
