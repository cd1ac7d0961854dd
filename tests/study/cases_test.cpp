// The case folders of a study: their problem files, their identity (the values and
// the batch options), what a run leaves behind and what the next run continues from.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "problem/input.hpp"
#include "study/cases.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {
namespace fs = std::filesystem;
using Values = std::vector<std::string>;

class SweepCaseFiles : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  void SetUp() override { test::writeLines(dir.path() / kProblemFile, test::exampleLines("lid-driven"), "\r\n"); }
};

TEST_F(SweepCaseFiles, ValuesGoIntoTheirLinesAndNothingElseChanges) {
  const std::vector<SweptGroup> groups = {parseSweptGroup("RENUM=400"), parseSweptGroup("NPTX=30")};
  const CaseMaker maker(dir.path(), sweptNames(groups));
  const SweepCase c = sweepCases(groups)[0];
  const std::string text = maker.problemText(c);
  std::vector<std::string> expected = test::exampleLines("lid-driven");
  expected[43] = "400";
  expected[18] = "30";
  std::string joined;
  for (const std::string& l : expected) joined += l + "\r\n";
  EXPECT_EQ(text, joined);
  // The substituted file reads back with the case's values.
  std::istringstream in(text);
  FlowCase fc;
  readProblem(fc, in, "PROB.INP");
  EXPECT_EQ(fc.RENUM, 400.0F);
  EXPECT_EQ(fc.NPTX, 30);
  EXPECT_EQ(maker.value(c, "NPTX"), "30");
  EXPECT_EQ(maker.value(c, "NPTY"), "48");  // not swept: the study's
  EXPECT_EQ(maker.value(c, "NOSUCH"), "");
}

TEST_F(SweepCaseFiles, EveryCaseIsCheckedBeforeAnyFolderIsMade) {
  const struct {
    const char* arg;
    const char* said;
  } cases[] = {
      {"NPTX=30,20", "NPTX=20,RENUM=100/PROB.INP: line 106: IMON: the node must lie inside the cavity"},
      {"NPTX=30,2.5", "line 19: expected an integer for NPTX, found \"2.5\""},
      {"NPTX=30,3e1,3.55e1", "expected an integer for NPTX, found \"35.5\""},  // 3e1 is 30 and reads
  };
  FlowCase scratch;
  const CaseCheck reader = [&](const ProblemSettings& s, const std::string&) {
    checkSettings(s);
    applySettings(scratch, s);
  };
  for (const auto& c : cases) {
    const std::vector<SweptGroup> groups = {parseSweptGroup("RENUM=100"), parseSweptGroup(c.arg)};
    const CaseMaker maker(dir.path(), sweptNames(groups));
    try {
      maker.checkAll(sweepCases(groups), reader);
      ADD_FAILURE() << c.arg << " was taken";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::listFolder(dir.path()), std::vector<std::string>{"PROB.INP"});
  }
  // A name no setting has, and one setting under two of its names.
  const struct {
    std::vector<std::string> names;
    const char* said;
  } names[] = {{{"RENUMM"}, "unknown setting RENUMM (did you mean RENUM?)"},
               {{"RENUM", "FLUID.RENUM"}, "FLUID.RENUM is swept twice"}};
  for (const auto& n : names) {
    try {
      CaseMaker(dir.path(), n.names);
      ADD_FAILURE() << n.names.front();
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), n.said);
    }
  }
}

// A setting without a line in PROB.INP, or a study whose problem is a case file: each
// case gets a case file, the study's problem with its values set as --set sets them,
// which reads back to the bits of that problem.
TEST_F(SweepCaseFiles, SettingsWithoutALineGoIntoCaseFiles) {
  const fs::path example = fs::path(KAV_SOURCE_DIR) / "examples" / "natural-convection.toml";
  const struct {
    bool caseStudy;  // the study holds the natural-convection case file, else mixed-convection's PROB.INP
    const char* arg;
  } cases[] = {
      {false, "RAYLEIGH=1e4"},
      {false, "walls.west.temperature=0.5"},
      {false, "GRAVITY.ANGLE=0"},
      {true, "RAYLEIGH=1e3"},
      {true, "PRANDL=7"},
      {true, "walls.west.heat_flux=2"},  // over the study's temperature: the later source wins
  };
  for (const auto& c : cases) {
    test::ScratchDir study;
    ProblemSettings expected;
    if (c.caseStudy) {
      fs::copy_file(example, study.path() / kCaseProblemFile);
      expected = readCaseFile(example.string());
    } else {
      test::writeLines(study.path() / kProblemFile, test::exampleLines("mixed-convection"), "\r\n");
      expected = test::exampleSettings("mixed-convection");
    }
    const SweptGroup group = parseSweptGroup(c.arg);
    const CaseMaker maker(study.path(), group.names);
    EXPECT_STREQ(maker.problemFile(), kCaseProblemFile) << c.arg;
    const SweepCase one = sweepCases({group})[0];
    const fs::path folder = study.path() / one.folder;
    fs::create_directory(folder);
    test::writeLines(folder / kProblemFile, {"an older study's"});
    maker.write(one, {"--multigrid"});
    EXPECT_TRUE(maker.current(one, {"--multigrid"})) << c.arg;
    EXPECT_EQ(test::listFolder(folder), (std::vector<std::string>{"case.json", "case.toml"})) << c.arg;
    EXPECT_EQ(caseRunOptions(folder, {"--multigrid"}),
              (Values{"--case", "case.toml", "--multigrid", "--save", "resume.fld"}));

    applyAssignments(expected, {c.arg});
    checkSettings(expected);
    FlowCase want, got;
    applySettings(want, expected);
    const ProblemSettings written = readCaseFile((folder / kCaseProblemFile).string());
    checkSettings(written);
    applySettings(got, written);
    EXPECT_EQ(std::memcmp(&got.WALLS, &want.WALLS, sizeof want.WALLS), 0) << c.arg;
    const auto bits = [](const FlowCase& f) {
      return std::vector<std::uint32_t>{std::bit_cast<std::uint32_t>(f.RANUM), std::bit_cast<std::uint32_t>(f.GRNUM),
                                        std::bit_cast<std::uint32_t>(f.PRANDL), std::bit_cast<std::uint32_t>(f.RENUM),
                                        std::bit_cast<std::uint32_t>(f.VISREF), std::bit_cast<std::uint32_t>(f.GRAVX),
                                        std::bit_cast<std::uint32_t>(f.GRAVY)};
    };
    EXPECT_EQ(bits(got), bits(want)) << c.arg;
    EXPECT_EQ(got.NPTX, want.NPTX);
  }
  // A case's value that its setting cannot take names the case's file.
  test::ScratchDir study;
  fs::copy_file(example, study.path() / kCaseProblemFile);
  const SweptGroup bad = parseSweptGroup("NPTX=20,2.5");
  try {
    CaseMaker(study.path(), bad.names).checkAll(sweepCases({bad}), [](const ProblemSettings&, const std::string&) {});
    ADD_FAILURE() << "NPTX=2.5 was taken";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "NPTX=2.5/case.toml: expected an integer for NPTX, found \"2.5\"");
  }
  // A study has one problem.
  test::writeLines(study.path() / kProblemFile, test::exampleLines("lid-driven"));
  try {
    CaseMaker(study.path(), {"RENUM"});
    ADD_FAILURE() << "a study of two problems was taken";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("holds both PROB.INP and case.toml"), std::string::npos) << e.what();
  }
}

// A case is its values and its batch options: another problem file or other options
// make its old results another case's.
TEST_F(SweepCaseFiles, ACaseIsItsValuesAndItsBatchOptions) {
  const std::vector<SweptGroup> groups = {parseSweptGroup("RENUM=100")};
  const SweepCase c = sweepCases(groups)[0];
  const Values quick = {"--scheme", "quick"};
  const fs::path folder = dir.path() / "RENUM=100";
  EXPECT_FALSE(CaseMaker(dir.path(), sweptNames(groups)).current(c, quick));
  CaseMaker(dir.path(), sweptNames(groups)).write(c, quick);
  test::writeLines(folder / kSummaryFile, {R"({"outcome": {"status": "converged"}})"});
  EXPECT_TRUE(CaseMaker(dir.path(), sweptNames(groups)).current(c, quick));  // the same: the result stands
  EXPECT_FALSE(CaseMaker(dir.path(), sweptNames(groups)).current(c, {"--scheme", "central"}));
  EXPECT_FALSE(CaseMaker(dir.path(), sweptNames(groups)).current(c, {}));
  test::writeLines(folder / kCaseProblemFile, {"# another study's"});  // the run would read it
  EXPECT_FALSE(CaseMaker(dir.path(), sweptNames(groups)).current(c, quick));
  fs::remove(folder / kCaseProblemFile);
  fs::remove(folder / kCaseRecord);  // a folder of a version that kept no record
  EXPECT_FALSE(CaseMaker(dir.path(), sweptNames(groups)).current(c, quick));

  CaseMaker(dir.path(), sweptNames(groups)).write(c, quick);
  test::writeLines(folder / kSummaryFile, {R"({"outcome": {"status": "converged"}})"});
  test::writeLines(dir.path() / kProblemFile, test::editedExample("lid-driven", {{46, "1.0E3"}}));
  const CaseMaker edited(dir.path(), sweptNames(groups));
  EXPECT_FALSE(edited.current(c, quick));
  edited.write(c, quick);
  EXPECT_TRUE(edited.current(c, quick));
  EXPECT_EQ(readCase(folder).state, CaseState::Pending);
  EXPECT_EQ(test::listFolder(folder), (std::vector<std::string>{"PROB.INP", "case.json"}));
}

TEST_F(SweepCaseFiles, WhatARunLeftBehind) {
  const fs::path f = dir.path();
  const Values batch;
  EXPECT_EQ(caseStatus(readCase(f)), "pending");
  test::writeLines(f / kCaseErrors, {"kavitron: RESULT.: Is a directory", "Usage: ..."});
  CaseResult r = recordCaseEnd(f, batch, CaseEnd{1 << 8, false, 0, 0.5});
  EXPECT_EQ(r.state, CaseState::Failed);
  EXPECT_EQ(readCase(f).message, "exit status 1: RESULT.: Is a directory");
  EXPECT_EQ(recordCaseEnd(f, batch, CaseEnd{9, false, 0, 0.5}).message, "ended by signal 9");  // killed
  EXPECT_EQ(recordCaseEnd(f, batch, CaseEnd{2, true, 0, 0.5}).state, CaseState::Pending);  // stopped by us: not a failure
  r = readCase(f);
  EXPECT_EQ(r.run.tries, 3);
  EXPECT_EQ(r.run.wallSeconds, 0.5);
  EXPECT_FALSE(r.run.host.empty());

  test::writeLines(f / kSummaryFile, {R"({"outcome": {"status": "diverged"}})"});
  EXPECT_FALSE(toRun(readCase(f)));
  EXPECT_EQ(caseStatus(readCase(f)), "diverged");
  clearCase(f);  // before the case runs again
  EXPECT_FALSE(fs::exists(f / kSummaryFile));
  EXPECT_FALSE(fs::exists(f / kFailedFile));

  // Its time up, a case stopped with a summary of an interrupted solve failed.
  test::writeLines(f / kSummaryFile, {R"({"case": {"steady": false}, "outcome": {"status": "interrupted"}})"});
  r = recordCaseEnd(f, batch, CaseEnd{0, false, 5, 5.1});
  EXPECT_EQ(r.state, CaseState::Failed);
  EXPECT_EQ(readCase(f).message, "timed out after 5 s");
  EXPECT_FALSE(fs::exists(f / kSummaryFile));
}

// A steady solve that was stopped continues from the field it saved; a time-marching
// one starts again, as it would march its steps again from there.
TEST_F(SweepCaseFiles, AStoppedSteadySolveGoesOnFromItsField) {
  const fs::path f = dir.path();
  const struct {
    Values batch;
    bool steady;
    const char* field;   // the field the run saved
    Values next;         // the options of the next run after the study's
  } cases[] = {
      {{"--multigrid"}, true, "resume.fld", {"--save", "resume.fld", "--load", "resume.fld"}},
      {{"--multigrid"}, false, "resume.fld", {"--save", "resume.fld"}},
      {{"--save", "MINE.FLD"}, true, "MINE.FLD", {"--load", "MINE.FLD"}},
  };
  for (const auto& c : cases) {
    test::writeLines(f / c.field, {"field"});
    test::writeLines(f / kSummaryFile, {std::string(R"({"case": {"steady": )") + (c.steady ? "true" : "false") +
                                        R"(}, "outcome": {"status": "interrupted"}})"});
    recordCaseEnd(f, c.batch, CaseEnd{130 << 8, true, 0, 1.0});
    Values expected = c.batch;
    expected.insert(expected.end(), c.next.begin(), c.next.end());
    EXPECT_EQ(caseRunOptions(f, c.batch), expected) << c.field << c.steady;
    EXPECT_EQ(fs::exists(f / c.field), c.steady || std::string(c.field) != "resume.fld");
    // Once it ended otherwise, the next run starts afresh and the field goes.
    test::writeLines(f / kSummaryFile, {R"({"case": {"steady": true}, "outcome": {"status": "converged"}})"});
    recordCaseEnd(f, c.batch, CaseEnd{0, false, 0, 1.0});
    Values fresh = c.batch;
    if (std::string(c.field) == "resume.fld") fresh.insert(fresh.end(), {"--save", "resume.fld"});
    EXPECT_EQ(caseRunOptions(f, c.batch), fresh);
    EXPECT_EQ(fs::exists(f / "resume.fld"), false);
  }
}

}  // namespace
}  // namespace kav
