#include "study/lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/error.hpp"

namespace kav {
namespace fs = std::filesystem;
namespace {

std::string holderText(int fd) {
  std::string text;
  char buf[256];
  for (ssize_t n; (n = pread(fd, buf, sizeof buf, static_cast<off_t>(text.size()))) > 0;)
    text.append(buf, static_cast<size_t>(n));
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text.empty() ? "a process that has not yet said which" : text;
}

}  // namespace

StudyLock::StudyLock(const fs::path& dir) : path_(dir / kStudyLock) {
  const std::string name = path_.string();
  // The holder before us may remove the file between our open and our lock: then the
  // lock we hold is of a file no longer there, and we try again.
  for (;;) {
    fd_ = open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw FileError(name, osReason(errno));
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      const std::string holder = holderText(fd_);
      close(fd_);
      fd_ = -1;
      if (err != EWOULDBLOCK) throw FileError(name, osReason(err));
      throw FileError(name, "another sweep of this study is running (" + holder + "); wait for it to end or stop it");
    }
    struct stat held {}, there {};
    if (fstat(fd_, &held) == 0 && stat(name.c_str(), &there) == 0 && held.st_ino == there.st_ino &&
        held.st_dev == there.st_dev)
      break;
    close(fd_);
  }
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const std::string me = "process " + std::to_string(getpid()) + " on " + host + "\n";
  if (ftruncate(fd_, 0) != 0 || pwrite(fd_, me.data(), me.size(), 0) != static_cast<ssize_t>(me.size())) {
    const int err = errno;
    unlink(name.c_str());
    close(fd_);
    throw FileError(name, osReason(err));
  }
}

StudyLock::~StudyLock() {
  // Removed while still held: whoever opened it meanwhile finds it gone and tries again.
  unlink(path_.c_str());
  close(fd_);
}

}  // namespace kav
