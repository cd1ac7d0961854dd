// The one list of outputs: each kind found by the name its option gives, a picture's VAR
// as its kind allows, and the README's table naming every kind with its description, in
// the list's order, and nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "views/outputs.hpp"
#include "views/reportinput.hpp"
#include "views/viewplots.hpp"

namespace kav {
namespace {

TEST(Outputs, KindsAreFoundByTheirOptionsNames) {
  const struct {
    OutputOption option;
    const char* kind;
    const char* found;  // the kind's name, nullptr: refused
    int variable;
  } cases[] = {
      {OutputOption::Export, "U", "U", kVarU},
      {OutputOption::Export, "VIS", "VIS", kVarVis},
      {OutputOption::Export, "VORT", nullptr, 0},  // a picture's, not a data file's
      {OutputOption::Export, "U:V", nullptr, 0},
      {OutputOption::Csv, "history", "history", 0},
      {OutputOption::Csv, "vectors", nullptr, 0},  // another option's
      {OutputOption::Plot, "centreline", "centreline", 0},
      {OutputOption::Plot, "contourf:VORT", "contourf", kVarVort},
      {OutputOption::Plot, "contour:PSI", "contour", kVarPsi},
      {OutputOption::Plot, "profiles:T", "profiles", kVarT},
      {OutputOption::Plot, "profiles:VORT", nullptr, 0},  // profiles of the fields only
      {OutputOption::Plot, "contourf:W", nullptr, 0},
      {OutputOption::Plot, "contour", nullptr, 0},  // VAR missing
      {OutputOption::Plot, "vectors:U", nullptr, 0},
      {OutputOption::Plot, "history", nullptr, 0},
      {OutputOption::Summary, "summary", "summary", 0},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.kind);
    const std::optional<OutputRequest> r = outputNamed(t.option, t.kind);
    ASSERT_EQ(r.has_value(), t.found != nullptr);
    if (!r) continue;
    EXPECT_EQ(r->kind->name, t.found);
    EXPECT_EQ(r->kind->option, t.option);
    EXPECT_EQ(r->variable, t.variable);
  }
  EXPECT_EQ(outputNames(OutputOption::Csv), "centreline, history or field");
  const std::optional<PictureSpec> contour = parsePictureSpec("contour:PSI");
  ASSERT_TRUE(contour);
  EXPECT_EQ(contour->kind, PictureSpec::CONTOUR);
  EXPECT_EQ(contour->IVAR, kVarPsi);
}

// The rows of the README's table of outputs: option, kind and description of each.
std::vector<std::vector<std::string>> readmeRows() {
  std::ifstream in(KAV_SOURCE_DIR "/README.md");
  std::vector<std::vector<std::string>> rows;
  bool inSection = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) inSection = line == "### Outputs";
    if (!inSection || line.rfind("| `", 0) != 0) continue;
    std::vector<std::string> cells;
    for (std::size_t at = 1; at < line.size();) {
      const std::size_t bar = line.find(" |", at);
      if (bar == std::string::npos) break;
      cells.push_back(line.substr(at + 1, bar - at - 1));
      at = bar + 2;
    }
    rows.push_back(cells);
  }
  return rows;
}

std::string code(std::string_view text) { return std::string(1, '`').append(text).append(1, '`'); }

TEST(Outputs, TheReadmesTableNamesEveryKind) {
  std::vector<std::vector<std::string>> listed;
  for (const OutputKind& k : outputKinds()) {
    listed.push_back({code(outputOptionName(k.option)), code(outputShownName(k)), std::string(k.description)});
    EXPECT_LE(k.description.size(), 50U) << k.name << ": the description is one line of --help";
  }
  EXPECT_EQ(readmeRows(), listed);
}

}  // namespace
}  // namespace kav
