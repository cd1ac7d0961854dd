// The case widened to double and narrowed back is the case it was: every file written
// from it comes out byte for byte the same.
#include <gtest/gtest.h>

#include <string>

#include "core/flowstate.hpp"
#include "core/precisioncopy.hpp"
#include "files/csvfile.hpp"
#include "files/datafile.hpp"
#include "files/fieldfile.hpp"
#include "files/summary.hpp"
#include "files/vtkfile.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

TEST(PrecisionCopy, NarrowedWideCaseWritesTheSameFiles) {
  test::ScratchDir dir;
  FlowCase c;
  test::loadExample(c, "mixed-convection", {{51, "20"}});  // writes the .VEL, .PRS and .TMP files
  c.HISTORY.enabled = true;
  const SolveEnd end = test::solve(c);
  const std::vector<std::string> names = {"F.SAV", "S.json", "F.vtr", "field.csv", "history.csv", "MIXED.VEL",
                                          "MIXED.PRS", "MIXED.TMP"};
  auto written = [&](const FlowCase& f) {
    OUTFIELD(f, "F.SAV");
    writeSummary(f, RunOutcome{end, 3, 0.0}, "S.json");
    writeVtk(f, "F.vtr");
    writeCsv(f, CsvKind::Field, "field.csv");
    writeCsv(f, CsvKind::History, "history.csv");
    OUTDATA(f);
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back(test::readFile(name));
    return files;
  };
  const std::vector<std::string> before = written(c);
  const FlowCase back = narrowed(widened(c));
  const std::vector<std::string> after = written(back);
  for (std::size_t k = 0; k < names.size(); ++k) {
    EXPECT_FALSE(before[k].empty()) << names[k];
    EXPECT_EQ(after[k], before[k]) << names[k];
  }
}

}  // namespace
}  // namespace kav
