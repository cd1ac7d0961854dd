// The report of a small run, line for line: title block, field tables split into blocks
// of 12 columns, iteration headings and lines, the warning, and the centre-line profiles.
// The expected file was checked column by column against the report layout; it changes
// only when the layout or the numerics change on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/flowstate.hpp"
#include "problem/input.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

std::vector<std::string> splitLines(const std::string& s, const std::string& eol) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t next; (next = s.find(eol, at)) != std::string::npos; at = next + eol.size())
    lines.push_back(s.substr(at, next - at));
  if (at < s.size()) lines.push_back(s.substr(at) + "  <- no line end");
  return lines;
}

// 14 x 6 nodes, all four equations, Gr = 1.0E3, three iterations, tables every second.
TEST(Report, SmallRunMatchesTheExpectedReport) {
  FlowCase c;
  test::ScratchDir dir;
  const std::string data = std::string(KAV_SOURCE_DIR) + "/tests/core/data/";
  std::ifstream in(data + "small-run.inp");
  readProblem(c, in, "PROB.INP");
  EXPECT_EQ(test::solve(c), SolveEnd::IterationLimit);

  std::vector<std::string> got = splitLines(test::readFile("SMALL.REP"), "\r\n");
  std::vector<std::string> want = splitLines(test::readFile(data + "small-run.rep"), "\r\n");
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    ASSERT_EQ(got[i], want[i]) << "report line " << i + 1;
  }
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace
}  // namespace kav
