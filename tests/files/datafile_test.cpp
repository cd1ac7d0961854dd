// Data files: which values each kind holds, their exact text, the base-name rules,
// and failures that must name the file and keep the old one.
#include "files/datafile.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "common/error.hpp"
#include "filetest.hpp"

namespace kav::test {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type at = 0;
  while (at < text.size()) {
    std::string::size_type end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class DataFile : public FileTest {
 protected:
  // A 5 x 4 grid, non-uniform so that the interpolation weights differ per node:
  // fx = 0.25, 0.5, 0.75 at I = 2, 3, 4; fy = 0.25, 0.75 at J = 2, 3.
  void SetUp() override {
    FileTest::SetUp();
    c.NPTX = 5;
    c.NPTY = 4;
    sizeArrays(c, 5, 4);
    const float x[] = {0.0F, 0.25F, 1.0F, 1.75F, 2.0F};
    const float y[] = {0.0F, 0.5F, 2.0F, 2.5F};
    for (int I = 1; I <= 5; ++I) c.XNODE(I) = x[I - 1];
    for (int J = 1; J <= 4; ++J) c.YNODE(J) = y[J - 1];
    for (int J = 1; J <= 4; ++J) {
      for (int I = 1; I <= 5; ++I) {
        c.UVEL(I, J) = static_cast<float>(I);
        c.VVEL(I, J) = -0.01F * static_cast<float>(J);
        c.PRESS(I, J) = 100.0F * I + J;
        c.TEMP(I, J) = -0.001F * I * J;
        c.DENS(I, J) = 1.0e7F * I;
        c.VISC(I, J) = 0.5F * J;
      }
    }
  }
};

TEST_F(DataFile, VelocityFileHoldsInterpolatedVelocitiesRowByRow) {
  EXPECT_EQ(WRVEL(c, "RUN"), "RUN.VEL");
  std::vector<std::string> lines = linesOf(readFile("RUN.VEL"));
  ASSERT_EQ(lines.size(), 6u);  // (NPTX - 2) * (NPTY - 2)
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 60u) << l;
  // (I, J) = (2, 2), (4, 2), (2, 3): I inner, J outer. Fields of 15: x, y, u, v.
  EXPECT_EQ(lines[0], std::string("   0.250000    ") + "   0.500000    " + "    2.25000    " + "  -0.225000E-01");
  EXPECT_EQ(lines[2], std::string("    1.75000    ") + "   0.500000    " + "    4.75000    " + "  -0.225000E-01");
  EXPECT_EQ(lines[3], std::string("   0.250000    ") + "    2.00000    " + "    2.25000    " + "  -0.375000E-01");
}

TEST_F(DataFile, EachKindHoldsItsOwnValue) {
  const std::string xy = "    1.00000        2.00000    ";  // node (3, 3)
  const struct {
    std::string (*write)(const FlowCase&, std::string_view);
    const char* file;
    const char* value;
  } cases[] = {
      {WRU, "B.U", "    3.50000    "},
      {WRV, "B.V", "  -0.375000E-01"},
      {WRPRS, "B.PRS", "    303.000    "},
      {WRTMP, "B.TMP", "  -0.900000E-02"},
      {WRDEN, "B.DEN", "   0.300000E+08"},
      {WRVIS, "B.VIS", "    1.50000    "},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.file);
    EXPECT_EQ(t.write(c, "B"), t.file);
    std::vector<std::string> lines = linesOf(readFile(t.file));
    ASSERT_EQ(lines.size(), 6u);
    for (const std::string& l : lines) EXPECT_EQ(l.size(), 45u) << l;
    EXPECT_EQ(lines[4], xy + t.value);
  }
}

TEST_F(DataFile, FullGridGivesOneLinePerInteriorNode) {
  c.NPTX = 48;
  c.NPTY = 22;
  sizeArrays(c, 48, 22);
  for (int I = 1; I <= 48; ++I) c.XNODE(I) = 0.1F * I;
  for (int J = 1; J <= 22; ++J) c.YNODE(J) = 0.2F * J;
  WRPRS(c, "BIG");
  std::vector<std::string> lines = linesOf(readFile("BIG.PRS"));
  ASSERT_EQ(lines.size(), 46u * 20u);
  EXPECT_EQ(lines.back().substr(0, 30), "    4.70000        4.20000    ");  // node (47, 21)
}

TEST_F(DataFile, EndOfRunBaseName) {
  const struct {
    const char* repfil;
    const char* base;
  } cases[] = {
      {"RESULT.", "RESULT"},
      {"RUN.LOG", "RUN"},
      {"ABCDEFGH.RES", "ABCDEFGH"},  // 8 before the point: still its own base
      {"ABCDEFGHI.RS", "ABCDEFGH"},  // more than 8: the first 8
      {"NODOT", "NODOT   "},        // no point: the first 8, blanks included
      {".RES", ".RES    "},         // a point first: likewise
      {"A B.C", "A B"},
  };
  for (const auto& t : cases) EXPECT_EQ(DATBASE(Text12(t.repfil)), t.base) << t.repfil;
}

TEST_F(DataFile, ExportBaseName) {
  const struct {
    const char* name;
    const char* base;
  } cases[] = {
      {"RUN1.DAT", "RUN1"},
      {".DAT", ".DAT"},  // starts with a point: the whole name
      {"PLAIN      ", "PLAIN"},
      {"A.B.C", "A"},
      {"sub.d/y.dat", "sub.d/y"},  // a folder's dot is no extension
      {"sub.d/y", "sub.d/y"},
      {"../runs/case1.DAT", "../runs/case1"},
      {"sub.d/.DAT", "sub.d/.DAT"},  // its last part starts with a point
  };
  for (const auto& t : cases) EXPECT_EQ(EXPBASE(t.name), t.base) << t.name;
}

TEST_F(DataFile, EndOfRunWritesWhatTheProblemAsksFor) {
  c.REPFIL = "RESULT.";
  c.OUTVEL = true;
  c.OUTTMP = true;
  OUTDATA(c, RunIO{});
  EXPECT_EQ(listFolder(), (std::vector<std::string>{"RESULT.TMP", "RESULT.VEL"}));
  EXPECT_EQ(linesOf(readFile("RESULT.TMP"))[4],
            std::string("    1.00000    ") + "    2.00000    " + "  -0.900000E-02");
  // A run in a folder of its own writes them there.
  ASSERT_EQ(mkdir("RUN", 0755), 0);
  RunIO elsewhere;
  elsewhere.folder = "RUN";
  OUTDATA(c, elsewhere);
  EXPECT_EQ(listFolder("RUN"), (std::vector<std::string>{"RESULT.TMP", "RESULT.VEL"}));
  EXPECT_EQ(readFile("RUN/RESULT.TMP"), readFile("RESULT.TMP"));
}

TEST_F(DataFile, FailuresNameTheFileAndKeepTheOldOne) {
  WRPRS(c, "OLD");
  const std::string old = readFile("OLD.PRS");
  ASSERT_EQ(mkdir("DIR.VEL", 0755), 0);
  const std::vector<std::string> folder = listFolder();
  const struct {
    std::string (*write)(const FlowCase&, std::string_view);
    const char* base;
    const char* file;
    std::string reason;
  } cases[] = {
      {WRTMP, "NODIR/RUN", "NODIR/RUN.TMP", osReason(ENOENT)},
      {WRVEL, "DIR", "DIR.VEL", "is a folder"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.file);
    try {
      t.write(c, t.base);
      ADD_FAILURE() << "written";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file(), t.file);
      EXPECT_EQ(e.reason(), t.reason);
    }
    EXPECT_EQ(listFolder(), folder);
  }

  // Part-way through a write (the file-size limit stops it), on a grid large enough
  // to outgrow the stream's buffer.
  c.NPTX = 48;
  c.NPTY = 48;
  sizeArrays(c, 48, 48);
  for (int I = 1; I <= 48; ++I) c.XNODE(I) = c.YNODE(I) = static_cast<float>(I);
  EXPECT_EXIT(
      {
        limitFileSize(8192);
        try {
          WRPRS(c, "OLD");
        } catch (const FileError& e) {
          std::_Exit(e.file() == "OLD.PRS" && e.reason() == osReason(EFBIG) ? 0 : 3);
        }
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(readFile("OLD.PRS"), old);
  EXPECT_EQ(listFolder(), folder);
}

}  // namespace
}  // namespace kav::test
