// Case files: a problem written as TOML reads back to the very values, bit for bit;
// what is not a case file, or holds a key or value no problem has, is refused naming
// the file, the line and the key; a case file is written over nothing but an earlier one.
#include "casefile/casefile.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <sstream>

#include "common/error.hpp"
#include "problem/input.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

ProblemSettings example(const std::string& name, const std::vector<std::pair<int, std::string>>& edits = {}) {
  return test::exampleSettings(name, edits);
}

// Whether two settings make the same problem: the same values in force, floats compared
// bit for bit.
void expectSameValues(const ProblemSettings& a, const ProblemSettings& b, const std::string& what) {
  for (int k = 0; k < settingCount(); ++k) {
    EXPECT_EQ(inForce(a, k), inForce(b, k)) << what << " " << setting(k).name;
    const SettingValue x = settingValue(a.values, k), y = settingValue(b.values, k);
    if (const float* f = std::get_if<float>(&x))
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*f), std::bit_cast<std::uint32_t>(std::get<float>(y)))
          << what << " " << setting(k).name << " " << *f << " " << std::get<float>(y);
    else
      EXPECT_TRUE(x == y) << what << " " << setting(k).name;
  }
}

std::string refusal(const std::string& text) {
  try {
    checkSettings(parseCase(text, "case.toml"));
  } catch (const FileError& e) {
    return e.what();
  }
  return "(no error)";
}

// The lid-driven example as a case file with one line replaced (its first line
// beginning with `starts`), or removed when replacement is empty; line gets its number.
std::string caseWith(const std::string& starts, const std::string& replacement, int* line = nullptr) {
  std::istringstream in(caseText(example("lid-driven")));
  std::string out;
  int n = 0;
  bool done = false;
  for (std::string l; std::getline(in, l);) {
    ++n;
    if (!done && l.rfind(starts, 0) == 0) {
      done = true;
      if (line) *line = n;
      if (replacement.empty()) continue;
      l = replacement;
    }
    out += l + "\n";
  }
  EXPECT_TRUE(done) << starts;
  return out;
}

struct Refused {
  std::string text;
  std::string want;
};

// The example with one line replaced, and the refusal that names that line.
Refused atTheLine(const std::string& starts, const std::string& replacement, const std::string& what) {
  int line = 0;
  std::string text = caseWith(starts, replacement, &line);
  return {text, "case.toml: line " + std::to_string(line) + ": " + what};
}

TEST(CaseFile, EveryExampleReadsBackBitForBitWithEveryKeyWhereItStands) {
  for (const char* name : {"lid-driven", "mixed-convection", "time-marching", "axisymmetric"}) {
    const ProblemSettings file = example(name);
    const std::string text = caseText(file);
    const ProblemSettings back = parseCase(text, "case.toml");
    expectSameValues(file, back, name);
    EXPECT_EQ(back.title, file.title);
    // Each origin names the key and its line in the written text.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    for (int k = 0; k < settingCount(); ++k) {
      if (!inForce(back, k)) continue;
      const Origin& o = back.origins[static_cast<std::size_t>(k)];
      EXPECT_EQ(o.key, std::string(setting(k).table) + "." + std::string(setting(k).key));
      ASSERT_GE(o.line, 1);
      EXPECT_EQ(lines[static_cast<std::size_t>(o.line - 1)].rfind(std::string(setting(k).key) + " = ", 0), 0U) << o.key;
      EXPECT_EQ(lines[static_cast<std::size_t>(o.line - 2)], "# " + std::string(setting(k).label)) << o.key;
    }
    EXPECT_NO_THROW(checkSettings(back));
    // Every line shows whole in the screen's editor, 78 columns wide.
    for (const std::string& l : lines) EXPECT_LE(l.size(), 78U) << l;
  }
}

// Floats whose decimal forms are long, tiny, huge, negative zero, or where a double
// rounded again to float would be off: each written in its shortest form, read back
// the same.
TEST(CaseFile, AwkwardFloatsKeepTheirBits) {
  const float awkward[] = {0.1F, 1.0F / 3.0F, 1.0E-45F, -0.0F, 3.4028235E38F, 16777216.0F, 1.00000012F,
                           7.038531E-26F, 2.0F / 3.0E-20F, 9.999999E-9F};
  for (const float x : awkward) {
    ProblemSettings s = example("lid-driven");
    putSetting(s, *findSetting("GRNUM"), x, Origin{1, "PROB.INP", 46, "GRNUM"});
    const ProblemSettings back = parseCase(caseText(s), "case.toml");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.values.GRNUM), std::bit_cast<std::uint32_t>(x)) << x;
  }
}

// A file written by hand reads its numbers as the problem file reads them: 0.71 is
// the very float of line 48 saying 0.71, a whole number serves for a real one.
TEST(CaseFile, HandWrittenNumbersReadAsTheProblemFileReadsThem) {
  const struct {
    const char* toml;
    const char* line;
  } cases[] = {{"0.71", "0.71"}, {"7.1e-1", "0.71"}, {"1_000.0", "1000.0"}, {"3", "3.0"}, {"+2.5E+2", "250"},
               {"0.1234567890123456789", "0.1234567890123456789"}};
  for (const auto& c : cases) {
    const ProblemSettings back = parseCase(caseWith("PRANDL = ", std::string("PRANDL = ") + c.toml), "case.toml");
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.values.PRANDL),
              std::bit_cast<std::uint32_t>(example("lid-driven", {{48, c.line}}).values.PRANDL))
        << c.toml;
  }
}

TEST(CaseFile, WhatIsNotACaseIsRefusedNamingFileLineAndKey) {
  const Refused cases[] = {
      atTheLine("NPTX = ", "NPTX = 48.0", "expected an integer for grid.NPTX, found 48.0"),
      atTheLine("NPTX = ", "NPTX = \"48\"", "expected an integer for grid.NPTX, found \"48\""),
      atTheLine("NPTX = ", "NPTX = 4800000000", "expected an integer for grid.NPTX, found 4800000000"),
      atTheLine("NPTX = ", "NPTX = 2", "grid.NPTX: the node count must be at least 4"),
      atTheLine("RENUM = ", "RENUM = inf", "expected a real number for fluid.RENUM, found inf"),
      atTheLine("RENUM = ", "RENUM = 1e39", "expected a real number for fluid.RENUM, found 1e39"),
      atTheLine("RENUM = ", "RENUM = [100.0]", "expected a real number for fluid.RENUM, found an array"),
      atTheLine("angle = ", "angle = nan", "expected a real number for gravity.angle, found nan"),
      atTheLine("STEADY = ", "STEADY = \"T\"", "expected a logical value (T or F) for time.STEADY, found \"T\""),
      atTheLine("REPFIL = ", "REPFIL = \"ABCDEFGHIJKLM\"",
                "output.REPFIL: a name has at most 12 characters, each one of ASCII, found \"ABCDEFGHIJKLM\""),
      atTheLine("RENUM = ", "RENUMM = 100.0", "unknown key fluid.RENUMM (did you mean fluid.RENUM?)"),
      atTheLine("AXISYM = ", "RENUM = 100.0", "grid.RENUM: RENUM belongs in [fluid]"),
      atTheLine("[grid]", "[gird]", "unknown table [gird]"),
      {caseWith("RENUM = ", ""), "case.toml: fluid.RENUM is missing"},
      atTheLine("NPTY = ", "NPTX = 48", "Error while parsing key-value pair: cannot redefine existing integer 'NPTX'"),
      {"title = [\"one line\"]\n", "case.toml: line 1: expected the title as a string, found an array"},
      {"title = 1\n", "case.toml: line 1: expected the title as a string, found 1"},
      {"RENUM = = 5\n", "case.toml: line 1: Error while parsing value: could not determine value type"},
      // Beyond ASCII only in comments: the keys and values are ASCII, and toml++ 3.3 is
      // undefined between tokens and in quoted keys for some such characters.
      {"\xff\n", "case.toml: line 1: a character beyond ASCII: a case file holds them in its comments only"},
      {"# \xc3\xa9\n\nx = -ca\xcb\x8c" "e\n",
       "case.toml: line 3: a character beyond ASCII: a case file holds them in its comments only"},
      {"[fluid]\n\"cl\xc3\xa9\" = 1\n",
       "case.toml: line 2: a character beyond ASCII: a case file holds them in its comments only"},
      {"title = \"\"\"\n\"#\"\"\" \\\n\xc3\xa9\"\"\"\n",
       "case.toml: line 3: a character beyond ASCII: a case file holds them in its comments only"},
      {"x = 'a # \xc3\xa9'\n", "case.toml: line 1: a character beyond ASCII: a case file holds them in its comments only"},
      {"# \xc3\xa9 comment\n[fluid] # \xe2\x82\xac\nRENUMM = 1.0\n",
       "case.toml: line 3: unknown key fluid.RENUMM (did you mean fluid.RENUM?)"},
  };
  for (const auto& c : cases) EXPECT_EQ(refusal(c.text).substr(0, c.want.size()), c.want) << c.text.substr(0, 40);
}

TEST(CaseFile, WrittenOverNothingButAnEmptyFileOrAnEarlierCase) {
  test::ScratchDir dir;
  const ProblemSettings s = example("mixed-convection");
  writeCaseFile(s, "new.toml");
  EXPECT_EQ(test::readFile("new.toml"), caseText(s));
  test::writeLines("empty.toml", {});
  writeCaseFile(s, "empty.toml");
  writeCaseFile(example("lid-driven"), "new.toml");  // over an earlier case
  EXPECT_EQ(test::readFile("new.toml"), caseText(example("lid-driven")));

  test::writeLines("PROB.INP", test::exampleLines("lid-driven"));
  test::writeLines("notes.toml", {"[mine]", "x = 1"});
  const struct {
    const char* name;
    const char* why;
  } others[] = {{"PROB.INP", "PROB.INP: is the problem file; the case file is not written over it"},
                {"notes.toml", "notes.toml: exists and is not a case file; it is left as it is"}};
  for (const auto& other : others) {
    const std::string before = test::readFile(other.name);
    try {
      writeCaseFile(s, other.name);
      ADD_FAILURE() << other.name;
    } catch (const FileError& e) {
      EXPECT_STREQ(e.what(), other.why);
    }
    EXPECT_EQ(test::readFile(other.name), before);
  }
  EXPECT_EQ(test::listFolder(), (std::vector<std::string>{"PROB.INP", "empty.toml", "new.toml", "notes.toml"}));
}

// A name a case file cannot hold (a problem file's column of bytes beyond ASCII).
TEST(CaseFile, ANameOutsideAsciiIsNotWritten) {
  test::ScratchDir dir;
  const ProblemSettings s = example("lid-driven", {{122, "R\xe9SULT."}});
  try {
    writeCaseFile(s, "c.toml");
    ADD_FAILURE();
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "c.toml: REPFIL holds a character that is not ASCII, which a case file cannot keep");
  }
  EXPECT_EQ(test::listFolder(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kav
