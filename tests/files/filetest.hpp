#pragma once
// Shared pieces of the file tests: a fresh case and a fresh working folder per test,
// and small helpers to read, write and list files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/scratch.hpp"

#include "core/flowstate.hpp"

namespace kav::test {

using Bytes = std::vector<unsigned char>;

inline Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const Bytes& b) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

inline void writeText(const std::string& path, const std::string& s) {
  writeBytes(path, Bytes(s.begin(), s.end()));
}

// For forked children: file writes beyond `bytes` fail with EFBIG instead of
// raising a signal.
inline void limitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit rl {bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &rl);
}

// For forked children: a superuser ignores permissions, so become nobody first.
inline void dropPrivileges() {
  if (geteuid() != 0) return;
  if (setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(90);
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Open to everyone, so that a child running as nobody can work in it.
    chmod(dir_.c_str(), 0777);
  }

  FlowCase c;  // at its start-up values
  ScratchDir scratch_;
  const std::string dir_ = scratch_.path().string();
};

}  // namespace kav::test
