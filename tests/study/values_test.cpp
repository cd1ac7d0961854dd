// The swept values of a study: lists, ranges and zipped names, values in one form, the
// cases and their canonical folders, and the count made before any case is.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "study/values.hpp"

namespace kav {
namespace {
using Values = std::vector<std::string>;
using Rows = std::vector<Values>;

TEST(SweepValues, ListsRangesAndZippedNames) {
  const struct {
    const char* arg;
    Values names;
    Rows rows;
  } cases[] = {
      {"renum=100,400,1000", {"RENUM"}, {{"100"}, {"400"}, {"1000"}}},
      {"NPTX=10:20:5", {"NPTX"}, {{"10"}, {"15"}, {"20"}}},
      {"NPTX=10:21:5", {"NPTX"}, {{"10"}, {"15"}, {"20"}}},
      {"URFU=0.1:0.3:0.1", {"URFU"}, {{"0.1"}, {"0.2"}, {"0.3"}}},  // no 0.30000000000000004, no lost end
      {"LBOX=1:0.5:-0.25", {"LBOX"}, {{"1"}, {"0.75"}, {"0.5"}}},
      {"UTOP=-0.2:0.2:0.1", {"UTOP"}, {{"-0.2"}, {"-0.1"}, {"0"}, {"0.1"}, {"0.2"}}},  // not 2.8e-17
      {"GRNUM=1e2:1e6:*10", {"GRNUM"}, {{"100"}, {"1000"}, {"10000"}, {"100000"}, {"1000000"}}},
      {"SORMAX=1e-3:1e-5:*0.1", {"SORMAX"}, {{"0.001"}, {"0.0001"}, {"1e-5"}}},
      {"GRNUM=1e12:1e14:*10", {"GRNUM"}, {{"1e12"}, {"1e13"}, {"1e14"}}},
      {"RENUM=5:5:1", {"RENUM"}, {{"5"}}},
      // Equal values are one value, in one form.
      {"RENUM=100,1e2,100.0,+100", {"RENUM"}, {{"100"}}},
      {"GRNUM=1e4,2.50E-5,0", {"GRNUM"}, {{"10000"}, {"2.5e-5"}, {"0"}}},
      {"STEADY=T,f,.TRUE.", {"STEADY"}, {{"T"}, {"F"}}},
      {"FLDIN=TEST.FLD", {"FLDIN"}, {{"TEST.FLD"}}},  // a name beginning with T is no logical
      // Zipped: the names take each value together.
      {"nptx,NPTY=66,130,1.3e2", {"NPTX", "NPTY"}, {{"66", "66"}, {"130", "130"}}},
  };
  for (const auto& c : cases) {
    const SweptGroup g = parseSweptGroup(c.arg);
    EXPECT_EQ(g.names, c.names) << c.arg;
    EXPECT_EQ(g.rows, c.rows) << c.arg;
    EXPECT_EQ(g.given, c.arg);
  }
}

TEST(SweepValues, BadArgumentsSayWhat) {
  const struct {
    const char* arg;
    const char* said;
  } cases[] = {
      {"RENUM", "expected NAME=VALUES"},
      {"RENUM=", "expected NAME=VALUES"},
      {"=100", "expected NAME=VALUES"},
      {"NPTX,=66", "expected NAME,NAME=VALUES"},
      {"NPTX,nptx=66", "NPTX is named twice"},
      {"RENUM=100:200", "needs START:STOP:STEP"},
      {"RENUM=100:200:0", "never reaches STOP"},
      {"RENUM=200:100:10", "never reaches STOP"},
      {"RENUM=a:100:10", "needs numbers"},
      {"GRNUM=0:1e6:*10", "must be above 0"},
      {"GRNUM=1e2:1e6:*1", "never reaches STOP"},
      {"GRNUM=1e2:1e6:*0.5", "never reaches STOP"},
      {"RENUM=0:1e9:1", "too many values"},
      {"RENUM=100,,400", "must be letters"},
      {"FLDIN=../x", "must be letters"},
  };
  for (const auto& c : cases) {
    try {
      parseSweptGroup(c.arg);
      ADD_FAILURE() << c.arg << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << c.arg << ": " << e.what();
    }
  }
}

TEST(SweepValues, CasesAreTheProductInCanonicalFolders) {
  const std::vector<SweptGroup> groups = {parseSweptGroup("RENUM=100,400"), parseSweptGroup("GRNUM=1e2:1e4:*10")};
  const std::vector<SweepCase> cases = sweepCases(groups);
  ASSERT_EQ(cases.size(), 6U);
  EXPECT_EQ(caseCount(groups), 6U);
  EXPECT_EQ(sweptNames(groups), (Values{"RENUM", "GRNUM"}));
  EXPECT_EQ(cases[0].values, (Values{"100", "100"}));
  EXPECT_EQ(cases[0].folder, "GRNUM=100,RENUM=100");  // names sorted
  EXPECT_EQ(cases[3].values, (Values{"400", "100"}));  // the first group slowest
  // The same study given the other way round names the same folders.
  const std::vector<SweepCase> swapped =
      sweepCases({parseSweptGroup("GRNUM=1e4,1e3,100.0"), parseSweptGroup("RENUM=4e2,1e2")});
  std::vector<std::string> a, b;
  for (const SweepCase& c : cases) a.push_back(c.folder);
  for (const SweepCase& c : swapped) b.push_back(c.folder);
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  // A zipped group is one factor of the product.
  const std::vector<SweepCase> zipped = sweepCases({parseSweptGroup("NPTY,NPTX=8,10"), parseSweptGroup("RENUM=1,2")});
  ASSERT_EQ(zipped.size(), 4U);
  EXPECT_EQ(zipped[1].folder, "NPTX=8,NPTY=8,RENUM=2");
  EXPECT_TRUE(sweepValuesLess({"400", "100"}, {"1000", "1"}));  // as numbers, not as text
  EXPECT_FALSE(sweepValuesLess({"100", "2"}, {"100", "2"}));
}

// A product too large to make is counted, not made.
TEST(SweepValues, TheCountComesFirst) {
  const std::vector<SweptGroup> big = {parseSweptGroup("RENUM=1:10000:1"), parseSweptGroup("GRNUM=1:10000:1")};
  EXPECT_EQ(caseCount(big), 100000000U);
  std::vector<SweptGroup> huge(6, parseSweptGroup("RENUM=1:10000:1"));
  EXPECT_EQ(caseCount(huge), SIZE_MAX);
  EXPECT_EQ(caseCount({}), 0U);
}

TEST(SweepValues, FolderNamesOfAnyVersionRead) {
  using Parts = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(parseCaseFolder("RENUM=1e2,GRNUM=1000.0"), (Parts{{"GRNUM", "1000"}, {"RENUM", "100"}}));
  EXPECT_EQ(parseCaseFolder("STEADY=t"), (Parts{{"STEADY", "T"}}));
  // A setting by another of its names, or one named with its table, is the setting.
  EXPECT_EQ(parseCaseFolder("fluid.renum=100,walls.west.heat_flux=1"),
            (Parts{{"RENUM", "100"}, {"WALLS.WEST.HEAT_FLUX", "1"}}));
  for (const char* notCase : {"slurm-logs", "RENUM=", "RENUM=1,GRNUM", "A B=1", "=1"})
    EXPECT_FALSE(parseCaseFolder(notCase)) << notCase;
  EXPECT_EQ(caseFolder({"RENUM", "GRNUM"}, {"100", "1000"}), "GRNUM=1000,RENUM=100");
}

}  // namespace
}  // namespace kav
