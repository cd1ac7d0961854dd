// What each kind of output may write over: a file its own writer wrote, or an empty
// one; never the problem file, whatever its name, a flow field or another kind's file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "common/numform.hpp"
#include "common/replace.hpp"
#include "core/flowstate.hpp"
#include "files/csvfile.hpp"
#include "files/fieldfile.hpp"
#include "files/oldcontent.hpp"
#include "files/summary.hpp"
#include "files/vtkfile.hpp"
#include "problem/input.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"
#include "views/picturefile.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;

constexpr OldContent kKinds[] = {OldContent::FlowField, OldContent::Report,   OldContent::Summary,
                                 OldContent::Vtk,       OldContent::Table,    OldContent::Picture,
                                 OldContent::DataFile,  OldContent::CaseFile};

// The reason a replacement of name by an output of kind is refused; empty when it is not.
std::string refusal(const std::string& name, OldContent kind) {
  try {
    checkReplaceable(name, oldContentCheck(kind));
  } catch (const FileError& e) {
    return e.reason();
  }
  return {};
}

class OldContentTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  FlowCase c;
};

// Every file the writers of a short run write, each against every kind: replaced only
// by its own kind.
TEST_F(OldContentTest, EachKindReplacesOnlyWhatItsOwnWriterWrote) {
  test::writeLines("PROB.INP", test::editedExample("lid-driven", {{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}}));
  test::loadExample(c, "lid-driven", {{19, "10"}, {21, "10"}, {106, "5"}, {108, "5"}, {51, "2"}});
  test::solve(c);  // the report RESULT. and the data files RESULT.VEL and RESULT.PRS
  OUTFIELD(c, "F.SAV");
  writeSummary(c, RunOutcome{}, "s.json");
  writeVtk(c, "v.vtr");
  writeCsv(c, CsvKind::Centreline, "c.csv");
  writeCsv(c, CsvKind::History, "h.csv");
  writeCsv(c, CsvKind::Field, "f.csv");
  for (const char* p : {"p.png", "p.svg", "p.pdf"}) writePicture(c, PictureSpec{PictureSpec::SKETCH, 0}, p);
  {
    std::ifstream problem("PROB.INP");
    writeCaseFile(readProblemSettings(problem, "PROB.INP"), "case.toml");
  }
  const struct {
    const char* name;
    OldContent kind;
  } written[] = {
      {"F.SAV", OldContent::FlowField}, {"RESULT.", OldContent::Report},   {"RESULT.VEL", OldContent::DataFile},
      {"RESULT.PRS", OldContent::DataFile}, {"s.json", OldContent::Summary}, {"v.vtr", OldContent::Vtk},
      {"c.csv", OldContent::Table},     {"h.csv", OldContent::Table},     {"f.csv", OldContent::Table},
      {"p.png", OldContent::Picture},   {"p.svg", OldContent::Picture},   {"p.pdf", OldContent::Picture},
      {"case.toml", OldContent::CaseFile},
  };
  for (const auto& w : written) {
    for (OldContent kind : kKinds) {
      SCOPED_TRACE(std::string(w.name) + " against kind " + std::to_string(static_cast<int>(kind)));
      const std::string why = refusal(w.name, kind);
      if (kind == w.kind) {
        EXPECT_EQ(why, "");
      } else if (w.kind == OldContent::FlowField) {
        EXPECT_EQ(why.rfind("is a flow-field file; the ", 0), 0U) << why;
      } else {
        EXPECT_EQ(why.rfind("exists and is not ", 0), 0U) << why;
      }
    }
  }
  // Anything else, and an empty file.
  test::writeLines("NOTES", {"my notes"});
  std::ofstream("EMPTY").flush();
  for (OldContent kind : kKinds) {
    EXPECT_NE(refusal("NOTES", kind), "");
    EXPECT_EQ(refusal("EMPTY", kind), "");
  }
  EXPECT_EQ(refusal("NOTES", OldContent::Summary), "exists and is not a run summary; it is left as it is");
  EXPECT_EQ(refusal("F.SAV", OldContent::Table), "is a flow-field file; the table is not written over it");
}

// The problem file is known by its device and inode: under another name, through a
// link or a hard link, it is refused by every kind that writes over its own.
TEST_F(OldContentTest, TheProblemFileIsRefusedUnderAnyName) {
  test::writeLines("PROB.INP", test::exampleLines("lid-driven"));
  fs::create_symlink("PROB.INP", "TO-PROB.json");
  fs::create_hard_link("PROB.INP", "SAME.csv");
  fs::create_directory("sub");
  for (const char* name : {"PROB.INP", "./PROB.INP", "TO-PROB.json", "SAME.csv", "sub/../PROB.INP"}) {
    for (OldContent kind : kKinds) {
      if (kind == OldContent::FlowField) continue;  // refused as not a flow field
      SCOPED_TRACE(std::string(name) + " against kind " + std::to_string(static_cast<int>(kind)));
      const std::string why = refusal(name, kind);
      EXPECT_EQ(why.rfind("is the problem file; the ", 0), 0U) << why;
      EXPECT_NE(why.find(" is not written over it"), std::string::npos) << why;
    }
  }
  EXPECT_EQ(refusal("SAME.csv", OldContent::Summary), "is the problem file; the summary is not written over it");
  EXPECT_EQ(refusal("PROB.INP", OldContent::FlowField), "exists and is not a flow-field file; it is left as it is");
}

// A data file begins with a line of three or four numbers in their 15-character fields,
// whatever the numbers: a field of a run that went wrong holds NaN or infinities.
TEST(DataFileStart, LinesOfNumbersInTheirFieldsOnly) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  auto fields = [](std::initializer_list<double> xs) {
    std::string line;
    for (double x : xs) line += formData(x);
    return line;
  };
  const struct {
    std::string head;
    bool data;
  } cases[] = {
      {fields({0.0177351, 0.25, -1.06111e-4}) + "\r\n", true},
      {fields({0.0177351, 0.25, -1.06111e-4, 12.3456}) + "\r\n" + fields({1, 2, 3, 4}), true},
      {fields({nan, -inf, inf}) + "\r\n", true},
      {fields({0.0177351, 0.25}) + "\r\n", false},                // x and y, no value
      {fields({0.0177351, 0.25, -1.06111e-4}), false},               // no line end in the head
      {fields({0.0177351, 0.25, 1, 2, 3}) + "\r\n", false},       // five fields
      {fields({0.0177351, 0.25, 1}).substr(1) + "\r\n", false},   // a field cut short
      {fields({0.0177351}) + "   MIXED CAVITY" + fields({1}) + "\r\n", false},
      {std::string(45, ' ') + "\r\n", false},
      {"1.0,2.0,3.0\n", false},
  };
  for (const auto& c : cases) EXPECT_EQ(beginsAs(OldContent::DataFile, c.head), c.data) << c.head;
}

}  // namespace
}  // namespace kav
