#include "files/replace.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/error.hpp"

namespace kav {
namespace {

// The folder holding path, for syncing the rename to disk.
std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Reads the first byte of an existing file; returns -1 for an empty file.
int firstByte(const std::string& path, int& err) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    err = errno;
    return -2;
  }
  unsigned char b = 0;
  ssize_t n;
  do {
    n = ::read(fd, &b, 1);
  } while (n < 0 && errno == EINTR);
  err = errno;
  ::close(fd);
  if (n < 0) return -2;
  return n == 0 ? -1 : b;
}

int g_tempCount = 0;

}  // namespace

FileReplacement::FileReplacement(std::string name, OldContent allowed)
    : name_(std::move(name)), target_(name_) {
  if (name_.empty()) throw FileError(name_, "no file name given");

  struct stat st {};
  bool exists = true;
  if (::lstat(target_.c_str(), &st) != 0) {
    if (errno != ENOENT) fail(errno);
    exists = false;
  } else if (S_ISLNK(st.st_mode)) {
    // A rename over the link would replace the link itself; replace what it leads to.
    char resolved[PATH_MAX];
    if (!::realpath(name_.c_str(), resolved)) {
      if (errno == ENOENT) throw FileError(name_, "is a link that leads to no file");
      fail(errno);
    }
    target_ = resolved;
    if (::stat(target_.c_str(), &st) != 0) fail(errno);
  }

  if (exists) {
    if (S_ISDIR(st.st_mode)) throw FileError(name_, "is a folder");
    // A device or pipe would be replaced by a plain file, not written to.
    if (!S_ISREG(st.st_mode)) throw FileError(name_, "is not a regular file");
    // A write-protected file stays protected, as it would against a plain open.
    if (::access(target_.c_str(), W_OK) != 0) fail(errno);
    if (allowed == OldContent::FlowField && st.st_size > 0) {
      int err = 0;
      int b = firstByte(target_, err);
      if (b == -2) fail(err);
      if (b != kFieldMarker && b != kFieldMarkerEscaped) {
        throw FileError(name_, "exists and is not a flow-field file; it is left as it is");
      }
    }
  }

  // Same folder as the target, so that the rename stays on one file system.
  for (int attempt = 0;; ++attempt) {
    temp_ = target_ + ".~kav" + std::to_string(::getpid()) + "-" + std::to_string(++g_tempCount);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    int err = errno;
    if (err != EEXIST || attempt >= 100) {
      temp_.clear();
      fail(err);
    }
  }
  // The replacement keeps the permissions of the file it replaces.
  if (exists && ::fchmod(fd_, st.st_mode & 07777) != 0) {
    int err = errno;  // no destructor runs for a throwing constructor: clean up here
    ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
    fail(err);
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

void FileReplacement::fail(int err) const { throw FileError(name_, osReason(err)); }

void FileReplacement::write(const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = ::write(fd_, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void FileReplacement::closeDescriptor() {
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0 && errno != EINTR) fail(errno);
}

void FileReplacement::releaseDescriptor() {
  if (fd_ >= 0) closeDescriptor();
}

void FileReplacement::commit() {
  // The data must be on disk before the name points at it, or a crash could leave
  // an empty file where the old one was.
  if (fd_ < 0) {
    fd_ = ::open(temp_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) fail(errno);
  }
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
  closeDescriptor();
  if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
  committed_ = true;
  // Make the rename itself durable; the replacement has happened either way.
  int dir = ::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)::fsync(dir);
    ::close(dir);
  }
}

}  // namespace kav
