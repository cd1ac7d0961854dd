// The file helpers: a file in the program's own folder, and a free output unit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch.hpp"
#include "ui/filehelpers.hpp"
#include "ui/screen.hpp"
#include "ui/system.hpp"

namespace kav {
namespace {

namespace fs = std::filesystem;

TEST(FileHelpersTest, ProgramFolderIsWhereTheProgramIs) {
  const std::string folder = PROGDIR();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::is_regular_file(folder + "kavitron_tests"));
}

TEST(FileHelpersTest, ChkexstLooksInTheProgramsFolderOnly) {
  test::ScratchDir dir;
  const std::string name = "chkexst-" + std::to_string(::getpid()) + ".txt";
  std::ofstream(name) << "x";
  std::string path;
  bool exists = true;
  CHKEXST(name + "   ", path, exists);
  EXPECT_FALSE(exists);  // it is in the current folder only
  EXPECT_EQ(path, PROGDIR() + name);

  std::ofstream(PROGDIR() + name) << "x";
  CHKEXST(name, path, exists);
  EXPECT_TRUE(exists);
  fs::remove(PROGDIR() + name);

  CHKEXST("   ", path, exists);  // the folder itself is no file
  EXPECT_FALSE(exists);
}

class NoSink final : public UnitSink {
 public:
  void writeLine(std::string_view) override {}
};

TEST(FileHelpersTest, FreeUnitIsTheHighestWithNothingAttached) {
  OutputUnits units;
  NoSink sink;
  int unit = -1;
  FREEUNIT(units, unit);
  EXPECT_EQ(unit, kMaxUnit);
  units.attach(kMaxUnit, &sink);
  units.attach(kMaxUnit - 1, &sink);
  FREEUNIT(units, unit);
  EXPECT_EQ(unit, kMaxUnit - 2);
  for (int u = 1; u <= kMaxUnit; ++u) units.attach(u, &sink);
  unit = 1234;
  FREEUNIT(units, unit);
  EXPECT_EQ(unit, 1234);  // every unit taken: left as it was
}

}  // namespace
}  // namespace kav
