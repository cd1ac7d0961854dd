// Temporaries beside the file they replace: names that fit however long the target's
// name, and the ones a killed process left behind cleared without touching anyone
// else's.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/error.hpp"
#include "common/replace.hpp"
#include "support/scratch.hpp"

namespace kav::test {
namespace {

void replaceWith(const std::string& name, const std::string& bytes) {
  FileReplacement out(name);
  out.write(bytes.data(), bytes.size());
  out.commit();
}

// The pid of a process that has ended.
long deadPid() {
  pid_t child = fork();
  if (child == 0) std::_Exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

class Temp : public ::testing::Test {
 protected:
  ScratchDir scratch_;
};

TEST_F(Temp, NamesFitAFileNameAndReplaceTheLongestNames) {
  const std::string accent = "\xC3\xA9";  // two bytes, one character
  const struct {
    const char* what;
    std::string base;
  } cases[] = {
      {"short", "RESULT."},
      {"245 characters", std::string(245, 'r')},
      {"250 characters", std::string(250, 'r')},
      {"the longest name", std::string(NAME_MAX, 'r')},
      {"cut inside a character", std::string(240, 'r') + accent + accent + accent + accent + accent + accent + accent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string t = tempName(c.base, 4194304, 123456);
    EXPECT_LE(t.size(), static_cast<size_t>(NAME_MAX));
    const std::string suffix = ".~kav4194304-123456";
    ASSERT_GT(t.size(), suffix.size());
    EXPECT_EQ(t.substr(t.size() - suffix.size()), suffix);
    const std::string kept = t.substr(0, t.size() - suffix.size());
    EXPECT_EQ(c.base.compare(0, kept.size(), kept), 0);  // a start of the target's name
    if (kept.size() < c.base.size()) {
      EXPECT_NE(static_cast<unsigned char>(c.base[kept.size()]) & 0xC0, 0x80) << "cut inside a character";
    }

    if (c.base.size() > NAME_MAX) continue;
    writeLines(c.base, {"old"}, "");
    ASSERT_NO_THROW(replaceWith(c.base, "new"));
    EXPECT_EQ(readFile(c.base), "new");
    EXPECT_EQ(listFolder(), std::vector<std::string>{c.base});  // no temporary left
    std::filesystem::remove(c.base);
  }
  EXPECT_EQ(tempName("RESULT.", 12, 3), "RESULT..~kav12-3");
}

TEST_F(Temp, StaleTemporariesOfTheTargetAreRemovedOnlyWhenTheirProcessIsGone) {
  const long dead = deadPid();
  const std::string stale = tempName("RESULT.", dead, 1);
  const std::string staleCut = tempName(std::string(250, 'L'), dead, 2);
  const std::vector<std::string> kept = {
      tempName("RESULT.", 1, 1),                    // process 1 is alive
      tempName("RESULT.", getpid(), 99),            // this process's own
      tempName("OTHER.", dead, 1),                  // another file's
      "RESULT..~kav" + std::to_string(dead) + "-01",  // not a name we make
      "RESULT..~kav" + std::to_string(dead) + "-1x",
      "RESULT..~kav0-1",
      "RESULT.~kav" + std::to_string(dead) + "-1",
  };
  writeLines("RESULT.", {"old"}, "");
  writeLines(std::string(250, 'L'), {"old"}, "");
  writeLines(stale, {"half"}, "");
  writeLines(staleCut, {"half"}, "");
  for (const std::string& k : kept) writeLines(k, {"keep"}, "");
  const std::string folderTemp = tempName("RESULT.", dead, 2);  // not a regular file
  ASSERT_EQ(mkdir(folderTemp.c_str(), 0755), 0);
  const std::string linkTemp = tempName("RESULT.", dead, 3);  // nor is a link
  ASSERT_EQ(symlink("OTHER.", linkTemp.c_str()), 0);

  replaceWith("RESULT.", "new");
  replaceWith(std::string(250, 'L'), "new");
  std::vector<std::string> want = kept;
  want.insert(want.end(), {"RESULT.", std::string(250, 'L'), folderTemp, linkTemp});
  std::sort(want.begin(), want.end());
  EXPECT_EQ(listFolder(), want);
  EXPECT_EQ(readFile("RESULT."), "new");
}

// Replacements of one file open at once (two runs in two threads, say) each have a
// temporary of their own, named as the cleanup of stale temporaries knows them, and the
// last to commit is the file.
TEST_F(Temp, ReplacementsOpenAtOnceHaveTemporariesOfTheirOwn) {
  writeLines("RESULT.", {"old"}, "");
  std::vector<std::unique_ptr<FileReplacement>> open;
  for (int k = 0; k < 8; ++k) open.push_back(std::make_unique<FileReplacement>("RESULT."));
  std::vector<std::string> temps;
  const std::string mark = "RESULT..~kav" + std::to_string(getpid()) + "-";
  for (const auto& r : open) {
    const std::string t = std::filesystem::path(r->tempPath()).filename().string();
    ASSERT_EQ(t.rfind(mark, 0), 0U) << t;
    const std::string n = t.substr(mark.size());
    EXPECT_EQ(t, tempName("RESULT.", getpid(), std::stol(n)));  // a name tempName makes
    temps.push_back(t);
  }
  std::sort(temps.begin(), temps.end());
  EXPECT_EQ(std::adjacent_find(temps.begin(), temps.end()), temps.end());
  EXPECT_EQ(listFolder().size(), 1 + temps.size());
  for (int k = 0; k < 8; ++k) {
    const std::string bytes = std::to_string(k);
    open[static_cast<size_t>(k)]->write(bytes.data(), bytes.size());
    open[static_cast<size_t>(k)]->commit();
  }
  EXPECT_EQ(readFile("RESULT."), "7");
  EXPECT_EQ(listFolder(), std::vector<std::string>{"RESULT."});
}

// The look before a run: what a replacement would refuse is refused without writing
// anything, a new file needs a folder it can be made in, and what the old-file check
// refuses is refused.
TEST_F(Temp, CheckReplaceableRefusesWhatAReplacementWouldBeforeWritingAnything) {
  writeLines("OLD", {"old"}, "");
  writeLines("PLAIN", {"plain"}, "");
  ASSERT_EQ(mkdir("FOLD", 0755), 0);
  ASSERT_EQ(symlink("missing", "DANGLE"), 0);
  ASSERT_EQ(symlink("OLD", "TO-OLD"), 0);
  const OldFileCheck refuseAll = [](const std::string& name, const std::string&, const struct stat&) {
    throw FileError(name, "refused by the check");
  };
  const struct {
    const char* name;
    OldFileCheck check;
    const char* reason;  // nullptr: accepted
  } cases[] = {
      {"OLD", nullptr, nullptr},
      {"NEW", nullptr, nullptr},        // not there yet, in a folder that may be written
      {"FOLD/NEW", nullptr, nullptr},
      {"TO-OLD", nullptr, nullptr},
      {"NEW", refuseAll, nullptr},      // no old file: nothing to check
      {"OLD", refuseAll, "refused by the check"},
      {"TO-OLD", refuseAll, "refused by the check"},
      {"NOWHERE/NEW", nullptr, "No such file or directory"},
      {"PLAIN/NEW", nullptr, "Not a directory"},
      {"FOLD", nullptr, "is a folder"},
      {"/dev/null", nullptr, "is a character device"},
      {"DANGLE", nullptr, "is a link that leads to no file"},
      {"", nullptr, "no file name given"},
  };
  const std::vector<std::string> before = listFolder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      checkReplaceable(c.name, c.check);
      EXPECT_EQ(c.reason, nullptr) << "accepted";
    } catch (const FileError& e) {
      ASSERT_NE(c.reason, nullptr) << e.what();
      EXPECT_EQ(e.file(), c.name);
      EXPECT_EQ(e.reason(), c.reason);
    }
    EXPECT_EQ(listFolder(), before);
    EXPECT_TRUE(listFolder("FOLD").empty());
  }
  EXPECT_EQ(readFile("OLD"), "old");
}

// A folder this user may not write in: refused before anything is made, as the
// replacement itself would refuse it. A forked child drops root, which writes anywhere.
TEST_F(Temp, CheckReplaceableRefusesAFolderThatMayNotBeWritten) {
  ASSERT_EQ(mkdir("RO", 0555), 0);
  ASSERT_EQ(chmod(".", 0777), 0);
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(90);
        try {
          checkReplaceable("RO/NEW");
        } catch (const FileError& e) {
          std::_Exit(e.reason() == osReason(EACCES) ? 0 : 2);
        }
        std::_Exit(1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(listFolder("RO").empty());
}

}  // namespace
}  // namespace kav::test
