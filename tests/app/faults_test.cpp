// Faults injected around the real binary: every one is told with the file and the
// reason, and no file that was there is damaged.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

class FaultTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;

  void SetUp() override {
    // Open to the unprivileged user the permission faults run as.
    fs::permissions(dir.path(), fs::perms::all);
    std::vector<std::string> lines = test::exampleLines("lid-driven");
    lines[50] = "20";  // MAXIT: a few iterations are enough
    test::writeLines(dir.path() / "PROB.INP", lines);
  }
  // As an unprivileged user, for the faults that root would not see.
  test::RunResult runAsNobody(const std::string& args) {
    return test::runKavitron(dir.path(), args, "setpriv --reuid=65534 --regid=65534 --clear-groups");
  }
};

TEST_F(FaultTest, SaveIntoAReadOnlyFolder) {
  fs::create_directory(dir.path() / "ro");
  fs::permissions(dir.path() / "ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                         fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  test::RunResult r = runAsNobody("--batch --quiet --save ro/RUN.SAV");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("kavitron: ro/RUN.SAV: ", 0), 0U) << r.err;
  EXPECT_NE(r.err.find("ermission denied"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::is_empty(dir.path() / "ro"));
}

TEST_F(FaultTest, SaveOntoAFullDiskKeepsTheOldSave) {
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --save OLD.SAV").status, 3);
  const std::string old = test::readFile(dir.path() / "OLD.SAV");
  fs::path full = dir.path() / "full";
  fs::create_directory(full);
  // Room for the old save but not for a second one beside it.
  if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=100k") != 0) GTEST_SKIP() << "cannot mount a small tmpfs here";
  fs::copy_file(dir.path() / "OLD.SAV", full / "F.SAV");
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --save full/F.SAV");
  std::string kept = test::readFile(full / "F.SAV");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(full)) left.push_back(e.path().filename().string());
  umount(full.c_str());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("kavitron: full/F.SAV: ", 0), 0U) << r.err;
  EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
  EXPECT_EQ(kept, old);
  EXPECT_EQ(left, std::vector<std::string>{"F.SAV"});  // no temporary left behind
}

TEST_F(FaultTest, SaveOverAFolderOrAForeignFileIsRefused) {
  fs::create_directory(dir.path() / "FOLD");
  test::writeLines(dir.path() / "NOTES.TXT", {"my notes"});
  for (const char* name : {"FOLD", "NOTES.TXT"}) {
    test::RunResult r = test::runKavitron(dir.path(), std::string("--batch --quiet --save ") + name);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err.rfind(std::string("kavitron: ") + name + ": ", 0), 0U) << r.err;
  }
  EXPECT_TRUE(fs::is_directory(dir.path() / "FOLD"));
  EXPECT_EQ(test::readFile(dir.path() / "NOTES.TXT"), "my notes\n");
}

TEST_F(FaultTest, DamagedFlowFieldsAreRefusedByName) {
  ASSERT_EQ(test::runKavitron(dir.path(), "--batch --quiet --save GOOD.SAV").status, 3);
  const std::string good = test::readFile(dir.path() / "GOOD.SAV");
  std::string marks = good;
  marks[1] ^= 0x04;  // the header's head mark no longer matches its tail
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"CUT.SAV", good.substr(0, good.size() / 2)}, {"MARKS.SAV", marks}, {"EMPTY.SAV", ""}};
  for (const auto& c : cases) {
    std::ofstream(dir.path() / c.name, std::ios::binary) << c.bytes;
    test::RunResult r = test::runKavitron(dir.path(), std::string("--batch --quiet --load ") + c.name);
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_EQ(r.err.rfind(std::string("kavitron: ") + c.name + ": ", 0), 0U) << r.err;
    EXPECT_EQ(test::readFile(dir.path() / c.name), c.bytes);
  }
  // A field of another grid: the problem is now 30 x 30.
  std::vector<std::string> lines = test::exampleLines("lid-driven");
  lines[18] = lines[20] = "30";
  lines[105] = lines[107] = "15";
  test::writeLines(dir.path() / "PROB.INP", lines);
  test::RunResult r = test::runKavitron(dir.path(), "--batch --quiet --load GOOD.SAV");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("GOOD.SAV: was saved on a 48 x 48 grid; the problem has 30 x 30 nodes"), std::string::npos)
      << r.err;
}

TEST_F(FaultTest, ReportThatCannotBeOpened) {
  std::vector<std::string> lines = test::exampleLines("lid-driven");
  lines[121] = "nowhere/REP.";
  test::writeLines(dir.path() / "PROB.INP", lines);
  test::RunResult r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: nowhere/REP.: No such file or directory\n");
}

TEST_F(FaultTest, ProblemFileUnreadableOrBinary) {
  fs::permissions(dir.path() / "PROB.INP", fs::perms::none);
  test::RunResult r = runAsNobody("--batch");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "kavitron: PROB.INP: Permission denied\n");

  std::string noise;
  for (int k = 0; k < 4000; ++k) noise += static_cast<char>((k * 7919 + 13) % 256);
  fs::remove(dir.path() / "PROB.INP");
  std::ofstream(dir.path() / "PROB.INP", std::ios::binary) << noise;
  r = test::runKavitron(dir.path(), "--batch");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("kavitron: PROB.INP: line ", 0), 0U) << r.err;
  for (char c : r.err) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << "raw bytes reached the terminal";
  EXPECT_EQ(test::readFile(dir.path() / "PROB.INP"), noise);
}

}  // namespace
}  // namespace kav
