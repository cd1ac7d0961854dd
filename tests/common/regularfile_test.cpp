// Files opened for reading: anything that is not a regular file is refused by what
// it is, at once, a pipe without a writer included.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "support/scratch.hpp"

namespace kav::test {
namespace {

class RegularFile : public ::testing::Test {
 protected:
  ScratchDir scratch_;
};

TEST_F(RegularFile, WhatIsNotARegularFileIsRefusedByWhatItIs) {
  ASSERT_EQ(mkdir("FOLDER", 0755), 0);
  ASSERT_EQ(mkfifo("PIPE", 0644), 0);
  ASSERT_EQ(symlink("PIPE", "TO-PIPE"), 0);
  ASSERT_EQ(symlink("/dev/zero", "ZERO"), 0);
  ASSERT_TRUE(makeSocketFile("SOCKET"));
  const struct {
    const char* name;
    std::string reason;
  } cases[] = {
      {"FOLDER", "is a folder"},
      {"PIPE", "is a named pipe"},
      {"TO-PIPE", "is a named pipe"},
      {"ZERO", "is a character device"},
      {"SOCKET", "is a socket"},
      {"MISSING", osReason(ENOENT)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadFile f(c.name);
      ADD_FAILURE() << "opened";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), c.name);
      EXPECT_EQ(e.reason(), c.reason);
    }
  }
}

TEST_F(RegularFile, StreamReadsTheWholeFile) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";  // more than one buffer
  writeLines("TEXT", {text}, "");
  ReadStream in("TEXT");
  std::string line, back;
  while (std::getline(in, line)) back += line + "\n";
  EXPECT_EQ(back, text);
}

}  // namespace
}  // namespace kav::test
