#pragma once
// What the studies' end-to-end tests share: a small problem, the table read back, the
// program started in the background for a signal to reach it, and waiting for a state.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch.hpp"

extern char** environ;

namespace kav::test {

// The lid-driven example on 12 x 12 nodes, its reference and monitoring nodes inside
// the smallest grid the tests sweep.
inline std::vector<std::string> smallProblem(const std::vector<std::pair<int, std::string>>& more = {}) {
  std::vector<std::pair<int, std::string>> edits = {{19, "12"}, {21, "12"}, {73, "4"}, {75, "4"}, {106, "4"}, {108, "4"}};
  edits.insert(edits.end(), more.begin(), more.end());
  return editedExample("lid-driven", edits);
}

// The cells of each line; no cell of these tables holds a comma.
inline std::vector<std::vector<std::string>> csvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream l(line);
    for (std::string c; std::getline(l, c, ',');) cells.push_back(c);
    if (!line.empty() && line.back() == ',') cells.emplace_back();  // getline drops the last, empty cell
    rows.push_back(cells);
  }
  return rows;
}

// Starts kavitron with args, its standard error to errFile; the pid, or -1.
inline pid_t startKavitron(const std::vector<std::string>& args, const std::string& errFile) {
  std::vector<std::string> all = {KAV_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

// Stops kavitron started in the background with Ctrl-C; its exit status, -1 when it
// did not exit.
inline int interrupt(pid_t pid) {
  kill(pid, SIGINT);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Whether ok() came true within the time, looked at every 10 ms.
inline bool waitUntil(const std::function<bool()>& ok, std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  while (!ok()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace kav::test
