#include "common/replace.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "common/units.hpp"

namespace kav {
namespace {

constexpr std::string_view kTempMark = ".~kav";

// The folder holding path, for the temporary and for syncing the rename to disk.
std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// path's folder with name in it, written as path writes its folder.
std::string beside(const std::string& path, const std::string& name) {
  std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

// A decimal number as tempName writes it: no sign, no leading zero, above 0.
bool positiveNumber(std::string_view s, long& v) {
  if (s.empty() || s.size() > 9 || s[0] == '0') return false;
  v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

// Whether name is a temporary that tempName made for base; its process is pid.
bool isTempOf(std::string_view name, const std::string& base, long& pid) {
  const std::string_view::size_type mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos) return false;
  const std::string_view tail = name.substr(mark + kTempMark.size());
  const std::string_view::size_type dash = tail.find('-');
  long n = 0;
  if (dash == std::string_view::npos || !positiveNumber(tail.substr(0, dash), pid) ||
      !positiveNumber(tail.substr(dash + 1), n)) {
    return false;
  }
  return name == tempName(base, pid, n);
}

// A kill between the temporary's creation and its rename leaves it behind. Only the
// temporaries of this target, regular files of this user, whose process is gone.
void removeStaleTemps(const std::string& target) {
  const std::string base = baseOf(target);
  DIR* dir = ::opendir(folderOf(target).c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    long pid = 0;
    if (!isTempOf(e->d_name, base, pid) || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    const std::string path = beside(target, e->d_name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    (void)::unlink(path.c_str());
  }
  ::closedir(dir);
}

// The number in the name of a temporary, 1 to 999,999,999. No counter is shared: two
// replacements at once (in two threads) differ by where their objects lie, the tries of
// one by the clock and the attempt, and a name taken all the same is tried again.
long tempNumber(const void* self, int attempt) {
  std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  x ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(self)) * 0x9E3779B97F4A7C15ULL;
  x += static_cast<std::uint64_t>(attempt) * 0xD1B54A32D192ED03ULL;
  // The mixing step of splitmix64: every bit of the inputs reaches every bit.
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  x ^= x >> 31;
  return static_cast<long>(x % 999'999'999ULL) + 1;
}

}  // namespace

std::string tempName(const std::string& base, long pid, long n) {
  const std::string suffix = std::string(kTempMark) + std::to_string(pid) + "-" + std::to_string(n);
  std::string::size_type keep = base.size();
  if (keep + suffix.size() > NAME_MAX) {
    keep = NAME_MAX - suffix.size();
    // Cut between characters, not inside one of several bytes.
    while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) --keep;
  }
  return base.substr(0, keep) + suffix;
}

namespace {

// What a replacement of name would replace, checked as the constructor checks it.
struct Target {
  std::string path;  // name, or where a link of that name leads
  bool exists = false;
  struct stat st {};
};

Target inspect(const std::string& name, OldFileCheck check) {
  auto fail = [&](int err) { throw FileError(name, osReason(err)); };
  if (name.empty()) throw FileError(name, "no file name given");
  Target t{name};
  t.exists = true;
  if (::lstat(t.path.c_str(), &t.st) != 0) {
    if (errno != ENOENT) fail(errno);
    t.exists = false;
  } else if (S_ISLNK(t.st.st_mode)) {
    // A rename over the link would replace the link itself; replace what it leads to.
    char resolved[PATH_MAX];
    if (!::realpath(name.c_str(), resolved)) {
      if (errno == ENOENT) throw FileError(name, "is a link that leads to no file");
      fail(errno);
    }
    t.path = resolved;
    if (::stat(t.path.c_str(), &t.st) != 0) fail(errno);
  }

  if (t.exists) {
    // A folder, device or pipe would be replaced by a plain file, not written to.
    const std::string kind = notRegular(t.st.st_mode);
    if (!kind.empty()) throw FileError(name, kind);
    // A write-protected file stays protected, as it would against a plain open.
    if (::access(t.path.c_str(), W_OK) != 0) fail(errno);
    if (check) check(name, t.path, t.st);
  }
  return t;
}

}  // namespace

void checkReplaceable(const std::string& name, OldFileCheck check) {
  const Target t = inspect(name, check);
  // A new file needs a folder to be made in, one that may be written.
  if (!t.exists && ::access(folderOf(t.path).c_str(), W_OK | X_OK) != 0) throw FileError(name, osReason(errno));
}

FileReplacement::FileReplacement(std::string name, OldFileCheck check) : name_(std::move(name)) {
  const Target t = inspect(name_, check);
  target_ = t.path;
  exists_ = t.exists;
  const struct stat& st = t.st;

  removeStaleTemps(target_);
  // Same folder as the target, so that the rename stays on one file system.
  for (int attempt = 0;; ++attempt) {
    temp_ = beside(target_, tempName(baseOf(target_), ::getpid(), tempNumber(this, attempt)));
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    int err = errno;
    if (err != EEXIST || attempt >= 100) {
      temp_.clear();
      fail(err);
    }
  }
  // The replacement keeps the permissions of the file it replaces.
  if (exists_ && ::fchmod(fd_, st.st_mode & 07777) != 0) {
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

void FileReplacement::copyOld() {
  if (!exists_) return;
  try {
    ReadFile old(target_);
    char buf[65536];
    while (std::size_t n = old.read(buf, sizeof buf)) write(buf, n);
  } catch (const FileError& e) {
    throw FileError(name_, e.reason());
  }
}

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

void FileReplacement::commit() {
  // The data must be on disk before the name points at it, or a crash could leave
  // an empty file where the old one was.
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

namespace {

class ReplacementSink final : public UnitSink {
 public:
  ReplacementSink(const std::string& name, OldFileCheck check, bool continued) : out_(name, check) {
    if (continued) out_.copyOld();
    text_ = std::make_unique<TextFileSink>(out_.descriptor(), name);
  }
  void writeLine(std::string_view line) override { text_->writeLine(line); }
  void close() override {
    text_->close();
    out_.commit();
  }

 private:
  FileReplacement out_;
  std::unique_ptr<TextFileSink> text_;
};

}  // namespace

void replaceFile(const std::string& name, std::string_view bytes) {
  FileReplacement out(name);
  out.write(bytes.data(), bytes.size());
  out.commit();
}

std::unique_ptr<UnitSink> replacementText(const std::string& name, OldFileCheck check, bool continued) {
  return std::make_unique<ReplacementSink>(name, check, continued);
}

}  // namespace kav
