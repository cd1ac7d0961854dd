// Reading the problem file: the layout, the four reading kinds, the derived values,
// and a clear refusal, with nothing changed, of what cannot be used.
#include "problem/input.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

class InputTest : public ::testing::Test {
 protected:
  FlowCase c;  // at its start-up values

  // The error text of reading the lid-driven example with the given edits.
  std::string failure(const std::vector<std::pair<int, std::string>>& edits) {
    try {
      test::loadExample(c, "lid-driven", edits);
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), "PROB.INP");
      return e.reason();
    }
    return "(no error)";
  }
};

TEST_F(InputTest, ExampleLandsInTheState) {
  test::loadExample(c, "mixed-convection");
  EXPECT_EQ(c.NPTX, 48);
  EXPECT_EQ(c.NPTY, 48);
  EXPECT_FLOAT_EQ(c.LBOX, 1.0F);
  EXPECT_FLOAT_EQ(c.GRNUM, 1.0E4F);
  EXPECT_FLOAT_EQ(c.PRANDL, 0.71F);
  EXPECT_TRUE(c.INCALT);
  EXPECT_TRUE(c.STEADY);
  EXPECT_FALSE(c.AXISYM);
  EXPECT_EQ(c.REPFIL, "MIXED.");
  EXPECT_EQ(c.FLDOUT, "PHIDAT.");
  // Derived right after the flow parameters.
  EXPECT_FALSE(c.INPRO);
  EXPECT_FLOAT_EQ(c.RANUM, 1.0E4F * 0.71F);
  EXPECT_FLOAT_EQ(c.VISREF, c.UTOP * c.LBOX / c.RENUM);
  EXPECT_FLOAT_EQ(c.DENREF, 1.0F);
  // The grid is built from the values just read.
  EXPECT_NEAR(0.5F * (c.XNODE(47) + c.XNODE(48)), 1.0F, 1e-6);
}

TEST_F(InputTest, LineEndsCrLfAndLfReadTheSame) {
  test::ScratchDir dir;
  test::writeLines("PROB.INP", test::exampleLines("axisymmetric"), "\r\n");
  INPUT(c);
  EXPECT_TRUE(c.AXISYM);
  EXPECT_EQ(c.REPFIL.full(), "AXI.        ");  // no CR kept in a name
  EXPECT_EQ(c.NPTY, 22);
}

TEST_F(InputTest, ReadingKinds) {
  // Comments after a value, logical spellings, names taken column by column.
  test::loadExample(c, "lid-driven", {{19, "  12   nodes, say"},
                                      {106, "5"},
                                      {17, ".true."},
                                      {28, "f"},
                                      {32, "2.5E-1,rest"},
                                      {35, "T"},
                                      {37, ".F."},
                                      {44, "+1.0D2"},
                                      {51, "7/"},
                                      {116, " LEADING"},
                                      {120, "ABCDEFGHIJKLMNOP"},
                                      {1, ""},
                                      {4, ""},
                                      {5, ""}});
  EXPECT_EQ(c.NPTX, 12);
  EXPECT_TRUE(c.AXISYM);
  EXPECT_FALSE(c.STEADY);
  EXPECT_FLOAT_EQ(c.DTSTEP, 0.25F);
  EXPECT_TRUE(c.INCALU);
  EXPECT_FALSE(c.INCALV);
  EXPECT_FLOAT_EQ(c.RENUM, 100.0F);
  EXPECT_EQ(c.MAXIT, 7);
  EXPECT_EQ(c.FLDIN.full(), " LEADING    ");
  EXPECT_EQ(c.FLDOUT.full(), "ABCDEFGHIJKL");
}

TEST_F(InputTest, LinesAfter128AreIgnoredAndReReadingResetsInpro) {
  std::vector<std::string> lines = test::exampleLines("lid-driven");
  lines.push_back("whatever follows");
  lines.push_back("not a number");
  std::ostringstream s;
  for (const auto& l : lines) s << l << "\n";
  c.INPRO = true;
  std::istringstream in(s.str());
  readProblem(c, in, "PROB.INP");
  EXPECT_FALSE(c.INPRO);
  EXPECT_FALSE(c.OUTTMP);
}

TEST_F(InputTest, StretchingFactorsAreStoredClamped) {
  test::loadExample(c, "lid-driven", {{23, "1.02"}, {25, "50"}});
  EXPECT_FLOAT_EQ(c.XSTRCH, 1.02F);
  EXPECT_FLOAT_EQ(c.YSTRCH, 10.0F);
}

TEST_F(InputTest, BadValuesAreRefusedNamingLineWhatWasExpectedAndFound) {
  const struct {
    std::vector<std::pair<int, std::string>> edits;
    const char* want;
  } cases[] = {
      {{{19, "abc"}}, "line 19: expected an integer for NPTX, found \"abc\""},
      {{{19, "22.0"}}, "line 19: expected an integer for NPTX, found \"22.0\""},
      {{{17, "YES"}}, "line 17: expected a logical value (T or F) for AXISYM, found \"YES\""},
      {{{6, "1.0x"}}, "line 6: expected a real number for LBOX, found \"1.0x\""},
      // A blank value line reads the label that follows as the value.
      {{{44, ""}}, "line 45: expected a real number for RENUM, found \"Grashof\""},
      {{{19, "2"}}, "line 19: NPTX: the node count must be at least 4"},
      {{{21, "-1"}}, "line 21: NPTY: the node count must be at least 4"},
      // One interior line: its pressure correction is singular.
      {{{19, "3"}}, "line 19: NPTX: the node count must be at least 4"},
      {{{21, "3"}}, "line 21: NPTY: the node count must be at least 4"},
      {{{106, "1"}}, "line 106: IMON: the node must lie inside the cavity (2 to NPTX-1)"},
      {{{108, "48"}}, "line 108: JMON: the node must lie inside the cavity (2 to NPTY-1)"},
      {{{73, "48"}}, "line 73: IPREF: the node must lie inside the cavity (2 to NPTX-1)"},
      {{{75, "0"}}, "line 75: JPREF: the node must lie inside the cavity (2 to NPTY-1)"},
      {{{110, "0"}}, "line 110: NITPRI: the print interval must be at least 1"},
      {{{112, "0"}}, "line 112: NSTPRI: the print interval must be at least 1"},
      {{{64, "0.0"}}, "line 64: URFU: a relaxation factor must be above 0"},
      {{{70, "-0.5"}}, "line 70: URFT: a relaxation factor must be above 0"},
      {{{28, "F"}, {32, "0"}}, "line 32: DTSTEP: the time step of a time-marching problem must be above 0"},
      {{{44, "0"}}, "line 44: RENUM: the Reynolds number must be above 0"},
      {{{48, "0"}}, "line 48: PRANDL: the Prandtl number must be above 0"},
      {{{10, "0.0"}}, "line 10: UTOP: the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)"},
      {{{6, "0"}}, "line 6: LBOX: the cavity width must be above 0"},
      {{{8, "-1"}}, "line 8: HBOX: the cavity height must be above 0"},
      // Values that leave a run nothing sound to do: one degenerate grid for every
      // stretching factor up to 1, an equation never solved, no iteration, a limit
      // no residual reaches, a solver parameter outside its method.
      {{{23, "1.0"}},
       "line 23: XSTRCH: the stretching factor must be above 1 (for equal cells run with --grid uniform)"},
      {{{25, "0.5"}},
       "line 25: YSTRCH: the stretching factor must be above 1 (for equal cells run with --grid uniform)"},
      {{{78, "0"}}, "line 78: ISOLU: the solver must be 1 (line-by-line) or 2 (strongly implicit)"},
      {{{80, "3"}}, "line 80: ISOLV: the solver must be 1 (line-by-line) or 2 (strongly implicit)"},
      {{{82, "-1"}}, "line 82: ISOLP: the solver must be 1 (line-by-line) or 2 (strongly implicit)"},
      {{{41, "F"}, {84, "0"}}, "line 84: ISOLT: the solver must be 1 (line-by-line) or 2 (strongly implicit)"},
      {{{51, "0"}}, "line 51: MAXIT: the iteration limit must be at least 1"},
      {{{53, "0.0"}}, "line 53: SORMAX: the convergence limit must be above 0"},
      {{{53, "-1.0E-5"}}, "line 53: SORMAX: the convergence limit must be above 0"},
      {{{86, "1.5"}}, "line 86: SIPALF: the strongly implicit parameter must lie in 0 to 1"},
      {{{86, "-0.1"}}, "line 86: SIPALF: the strongly implicit parameter must lie in 0 to 1"},
      {{{89, "0"}}, "line 89: LITERU: the sweep count must be at least 1"},
      {{{93, "0"}}, "line 93: LITERP: the sweep count must be at least 1"},
      {{{95, "-2"}}, "line 95: LITERT: the sweep count must be at least 1"},
  };
  for (const auto& t : cases) EXPECT_EQ(failure(t.edits), t.want);
}

TEST_F(InputTest, SteadyProblemIgnoresTheTimeStep) {
  test::loadExample(c, "lid-driven", {{32, "0"}});
  EXPECT_TRUE(c.STEADY);
}

// The edges of the ranges just refused are sound values and read.
TEST_F(InputTest, EdgesOfTheSolverRangesRead) {
  test::loadExample(c, "lid-driven", {{23, "1.0001"}, {51, "1"}, {53, "1.0E-30"}, {78, "2"}, {84, "2"},
                                      {86, "0"}, {89, "1"}, {93, "1"}});
  EXPECT_FLOAT_EQ(c.XSTRCH, 1.0001F);
  EXPECT_EQ(c.MAXIT, 1);
  EXPECT_FLOAT_EQ(c.SORMAX, 1.0E-30F);
  EXPECT_EQ(c.ISOLU, 2);
  EXPECT_EQ(c.ISOLT, 2);
  EXPECT_EQ(c.SIPALF, 0.0F);
  test::loadExample(c, "lid-driven", {{86, "1"}});
  EXPECT_EQ(c.SIPALF, 1.0F);
}

TEST_F(InputTest, EndOfFileBeforeLine128) {
  std::vector<std::string> lines = test::exampleLines("lid-driven");
  lines.resize(99);
  std::ostringstream s;
  for (const auto& l : lines) s << l << "\n";
  std::istringstream in(s.str());
  try {
    readProblem(c, in, "PROB.INP");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.reason(), "line 100: expected a real number for TOLP, found the end of the file");
  }
}

TEST_F(InputTest, MissingFile) {
  test::ScratchDir dir;
  try {
    INPUT(c);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file(), "PROB.INP");
    EXPECT_EQ(e.reason(), "No such file or directory");
  }
}

// A failed re-read must leave the problem that was there.
TEST_F(InputTest, FailedReadChangesNothing) {
  test::loadExample(c, "mixed-convection");
  float x5 = c.XNODE(5);
  EXPECT_THROW(test::loadExample(c, "time-marching", {{120, "NEWNAME"}, {126, "maybe"}}), FileError);
  EXPECT_EQ(c.NPTX, 48);
  EXPECT_TRUE(c.STEADY);
  EXPECT_EQ(c.FLDOUT, "PHIDAT.");
  EXPECT_EQ(c.REPFIL, "MIXED.");
  EXPECT_EQ(c.XNODE(5), x5);
  EXPECT_FLOAT_EQ(c.GRNUM, 1.0E4F);
}

}  // namespace
}  // namespace kav
