#include "common/regularfile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "common/error.hpp"

namespace kav {

std::string notRegular(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "is a folder";
  if (S_ISFIFO(mode)) return "is a named pipe";
  if (S_ISCHR(mode)) return "is a character device";
  if (S_ISBLK(mode)) return "is a block device";
  if (S_ISSOCK(mode)) return "is a socket";
  return "is not a regular file";
}

ReadFile::ReadFile(const std::string& name) : name_(name) {
  fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd_ < 0) {
    const int err = errno;
    // A socket cannot be opened at all: say what it is rather than the bare error.
    struct stat st {};
    if (err == ENXIO && ::stat(name.c_str(), &st) == 0 && !notRegular(st.st_mode).empty()) {
      throw FileError(name, notRegular(st.st_mode));
    }
    throw FileError(name, osReason(err));
  }
  if (::fstat(fd_, &st_) != 0) {
    const int err = errno;
    ::close(fd_);
    throw FileError(name, osReason(err));
  }
  if (!S_ISREG(st_.st_mode)) {
    ::close(fd_);
    throw FileError(name, notRegular(st_.st_mode));
  }
}

ReadFile::~ReadFile() { ::close(fd_); }

std::size_t ReadFile::read(void* buf, std::size_t n) {
  char* p = static_cast<char*>(buf);
  std::size_t got = 0;
  while (got < n) {
    const ssize_t r = ::read(fd_, p + got, n - got);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw FileError(name_, osReason(errno));
    }
    if (r == 0) break;
    got += static_cast<std::size_t>(r);
  }
  return got;
}

ReadStream::ReadStream(const std::string& name) : std::istream(nullptr), buffer_(name) {
  rdbuf(&buffer_);
  exceptions(std::ios::badbit);  // a failed read rethrows its FileError instead of looking like the end
}

ReadStream::Buffer::int_type ReadStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::size_t n = file_.read(buf_, sizeof buf_);
  if (n == 0) return traits_type::eof();
  setg(buf_, buf_, buf_ + n);
  return traits_type::to_int_type(*gptr());
}

std::string readWholeFile(const std::string& name) {
  ReadFile in(name);
  std::string bytes;
  char buf[65536];
  while (std::size_t n = in.read(buf, sizeof buf)) bytes.append(buf, n);
  return bytes;
}

}  // namespace kav
