// The kit's view of the operating system: the current folder, where a program is
// run from, and directory listings with patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch.hpp"
#include "ui/system.hpp"

namespace kav {
namespace {

namespace fs = std::filesystem;

void touch(const fs::path& p) { std::ofstream(p) << "x"; }
// Replaces the whole mode with read, write and execute for the owner, so the file counts as a
// program whatever the umask gave it.
void executable(const fs::path& p) {
  touch(p);
  fs::permissions(p, fs::perms::owner_all);
}

// PATH for one test.
class PathSetting {
 public:
  explicit PathSetting(const std::string& value) {
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* v = std::getenv("PATH")) old_ = v;
    ::setenv("PATH", value.c_str(), 1);
  }
  ~PathSetting() {
    // A PATH that was unset is removed again rather than left as an empty string.
    if (old_) ::setenv("PATH", old_->c_str(), 1);
    else ::unsetenv("PATH");
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemTest, CurrentFolder) {
  test::ScratchDir dir;
  EXPECT_EQ(CURDIR(), fs::current_path().string());
  EXPECT_EQ(CURDIR().front(), '/');
}

TEST(SystemTest, FindProgSearchesThePathForExecutableFiles) {
  test::ScratchDir dir;
  const fs::path a = dir.path() / "a", b = dir.path() / "b";
  fs::create_directories(a);
  fs::create_directories(b);
  touch(a / "tool");                   // not executable
  fs::create_directory(a / "viewer");  // a folder
  executable(b / "tool");
  executable(b / "viewer");
  executable(dir.path() / "here");
  fs::create_directory(dir.path() / "rel");
  executable(dir.path() / "rel" / "here");
  // Folder a comes before b, so each search must pass over a's unusable entry to reach b. The
  // slash ending b's entry must not be doubled in the result.
  PathSetting path("::.:./:rel:" + a.string() + ":" + b.string() + "/");

  EXPECT_EQ(FINDPROG("tool"), (b / "tool").string());
  EXPECT_EQ(FINDPROG("viewer"), (b / "viewer").string());
  EXPECT_EQ(FINDPROG("here"), "");  // neither empty nor relative entries mean the current folder
  // A name with a slash is checked where it points, without PATH, and comes back as given.
  EXPECT_EQ(FINDPROG("./here"), "./here");
  EXPECT_EQ(FINDPROG((a / "tool").string()), "");
  EXPECT_EQ(FINDPROG("missing"), "");
  EXPECT_EQ(FINDPROG(""), "");
}

// Marks each name by its flags: "/" for a folder, "!" for anything not a regular file, so a folder
// reads "sub/!".
std::vector<std::string> listing(const std::string& pattern) {
  std::vector<std::string> names;
  FileFind f;
  for (bool more = FINDFIRST(pattern, f); more; more = FINDNEXT(f)) {
    names.push_back(f.name + (f.folder ? "/" : "") + (f.regular ? "" : "!"));
  }
  EXPECT_FALSE(FINDNEXT(f));  // the listing stays closed
  // Sorted so that the expected lists don't depend on directory order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SystemTest, FindFirstAndNextListWhatMatches) {
  test::ScratchDir dir;
  for (const char* f : {"a.SAV", "b.sav", "noext", ".hidden"}) touch(f);
  fs::create_directory("sub");
  touch("sub/c.txt");
  // Links are judged by their target: this one lists as a folder, while the dangling one is
  // neither folder nor regular file.
  fs::create_symlink("sub", "to-sub");
  fs::create_symlink("nowhere", "dangling");
  using L = std::vector<std::string>;
  // "*.*" also takes names without a dot, such as noext, but leaves out .hidden.
  EXPECT_EQ(listing("*.*"), (L{"a.SAV", "b.sav", "dangling!", "noext", "sub/!", "to-sub/!"}));
  EXPECT_EQ(listing("*"), listing("*.*"));
  // Case counts: b.sav is not matched.
  EXPECT_EQ(listing("*.SAV"), (L{"a.SAV"}));
  EXPECT_EQ(listing("?.sav"), (L{"b.sav"}));
  EXPECT_EQ(listing("[ab].*"), (L{"a.SAV", "b.sav"}));
  EXPECT_EQ(listing(".*"), (L{".hidden"}));
  // The folder part of the pattern is not repeated in the names found.
  EXPECT_EQ(listing("sub/*.txt"), (L{"c.txt"}));
  EXPECT_EQ(listing("missing/*"), L{});
  EXPECT_EQ(listing("none*"), L{});
  EXPECT_EQ(listing(""), L{});
}

}  // namespace
}  // namespace kav
