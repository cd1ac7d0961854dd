// The operating system as the toolkit needs it: the current folder, the program's own
// folder, where a program would be run from, and directory listings.
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "ui/system.hpp"

namespace kav {

struct FindState {
  std::filesystem::directory_iterator it;
  std::string pattern;  // the name part
};

namespace {

bool runnable(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The search path when PATH is not set: what the C library itself would use.
std::string defaultPath() {
  size_t n = ::confstr(_CS_PATH, nullptr, 0);
  if (n == 0) return "/usr/bin:/bin";
  std::string s(n, '\0');
  ::confstr(_CS_PATH, s.data(), n);
  s.resize(n - 1);
  return s;
}

bool nextMatch(FileFind& found) {
  FindState& st = *found.state;
  std::error_code ec;
  const std::filesystem::directory_iterator end;
  while (st.it != end) {
    const std::filesystem::directory_entry& e = *st.it;
    std::string name = e.path().filename().string();
    const bool match = ::fnmatch(st.pattern.c_str(), name.c_str(), FNM_PERIOD) == 0;
    bool folder = false, regular = false;
    if (match) {
      folder = e.is_directory(ec);
      regular = e.is_regular_file(ec);
    }
    st.it.increment(ec);
    if (ec) st.it = end;  // an unreadable rest of the folder ends the listing
    if (match) {
      found.name = std::move(name);
      found.folder = folder;
      found.regular = regular;
      return true;
    }
  }
  found.state.reset();
  return false;
}

}  // namespace

std::string CURDIR() {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::current_path(ec);
  return ec ? std::string() : p.string();
}

std::string PROGDIR() {
  char buf[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return {};
  std::string path(buf, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

std::string FINDPROG(std::string_view name) {
  if (name.empty()) return {};
  std::string n(name);
  if (n.find('/') != std::string::npos) return runnable(n) ? n : std::string();
  const char* env = std::getenv("PATH");
  const std::string dirs = env ? env : defaultPath();
  size_t from = 0;
  for (;;) {
    const size_t colon = dirs.find(':', from);
    const std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    // An empty or relative entry ("", ".", "bin") means a folder of the current
    // one, which holds the user's files, or someone else's, not programs to run.
    if (!dir.empty() && dir[0] == '/') {
      std::string candidate = dir + (dir.back() == '/' ? "" : "/") + n;
      if (runnable(candidate)) return candidate;
    }
    if (colon == std::string::npos) return {};
    from = colon + 1;
  }
}

bool FINDFIRST(std::string_view pattern, FileFind& found) {
  found = FileFind{};
  std::string folder = ".";
  std::string namePart(pattern);
  if (size_t slash = namePart.rfind('/'); slash != std::string::npos) {
    folder = slash == 0 ? "/" : namePart.substr(0, slash);
    namePart = namePart.substr(slash + 1);
  }
  // The PC's "every file" pattern; on its own "*.*" would want a dot in the name.
  if (namePart == "*.*") namePart = "*";
  if (namePart.empty()) return false;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return false;
  found.state = std::make_shared<FindState>(FindState{std::move(it), std::move(namePart)});
  return nextMatch(found);
}

bool FINDNEXT(FileFind& found) {
  if (!found.state) return false;
  return nextMatch(found);
}

}  // namespace kav
