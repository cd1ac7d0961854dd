// The pictures of a sweep: what they ask of the study, checked before it runs, and
// their curves.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/error.hpp"
#include "study/plot.hpp"
#include "support/scratch.hpp"

namespace kav {
namespace {

TEST(SweepPlot, PicturesOfTheTable) {
  test::ScratchDir dir;
  SweepTable t;
  t.header = {"RENUM", "GRNUM", "status", "Nu_lid", "message"};
  t.rows = {{"100", "100", "converged", "1.5", ""},
            {"100", "10000", "converged", "2.5", ""},
            {"400", "100", "failed", "", "exit status 1"},
            {"400", "10000", "converged", "3.5", ""},
            {"1000", "100", "iteration_limit", "9.5", ""}};
  const std::vector<std::string> swept = {"RENUM", "GRNUM"};
  writeSweepPlot(t, swept, parseSweepPlot("Nu_lid:grnum=nu.png"));
  EXPECT_EQ(test::readFile("nu.png").substr(1, 3), "PNG");
  writeSweepPlot(t, swept, parseSweepPlot("Nu_lid:RENUM=nu.svg"));
  EXPECT_NE(test::readFile("nu.svg").find("<svg"), std::string::npos);
  EXPECT_THROW(writeSweepPlot(t, swept, parseSweepPlot("Nu_bottom:RENUM=x.png")), std::invalid_argument);
  t.rows = {t.rows.back()};  // nothing converged: nothing to draw
  EXPECT_THROW(writeSweepPlot(t, swept, parseSweepPlot("Nu_lid:RENUM=x.png")), std::invalid_argument);
  EXPECT_THROW(writeSweepPlot(t, swept, parseSweepPlot("Nu_lid:status=x.png")), std::invalid_argument);
  EXPECT_THROW(parseSweepPlot("Nu_lid=x.png"), std::invalid_argument);
  EXPECT_THROW(parseSweepPlot("Nu_lid:RENUM=x.gif"), std::invalid_argument);
  EXPECT_EQ(test::listFolder(), (std::vector<std::string>{"nu.png", "nu.svg"}));
}

// Against Ri = GRNUM / RENUM^2 the points of one Prandtl number make one curve, whatever
// Re and Gr gave them; against GRNUM each (RENUM, PRANDL) is a curve of its own.
TEST(SweepPlot, CurvesAgainstTheRichardsonNumberJoinRenumAndGrnum) {
  SweepTable t;
  t.header = {"RENUM", "GRNUM", "PRANDL", "status", "Nu_lid", "Ri", "message"};
  t.rows = {{"100", "100", "0.71", "converged", "2.0", "0.01", ""},
            {"100", "100", "7", "converged", "4.4", "0.01", ""},
            {"100", "10000", "0.71", "converged", "1.4", "1", ""},
            {"100", "10000", "7", "iteration_limit", "2.4", "1", ""},
            {"10", "1000", "0.71", "converged", "1.1", "10", ""}};
  const std::vector<std::string> swept = {"RENUM", "GRNUM", "PRANDL"};
  const SweepCurves ri = sweepCurves(t, swept, parseSweepPlot("Nu_lid:Ri=nu.png"));
  ASSERT_EQ(ri.curves.size(), 2U);
  EXPECT_EQ(ri.curves[0].label, "PRANDL=0.71");
  EXPECT_EQ(ri.curves[0].points, (std::vector<std::pair<double, double>>{{0.01, 2.0}, {1, 1.4}, {10, 1.1}}));
  EXPECT_EQ(ri.curves[1].label, "PRANDL=7");
  EXPECT_EQ(ri.curves[1].points, (std::vector<std::pair<double, double>>{{0.01, 4.4}}));
  EXPECT_EQ(ri.leftOut, 1);
  EXPECT_EQ(sweepCurves(t, swept, parseSweepPlot("Nu_lid:GRNUM=nu.png")).curves.size(), 3U);
  EXPECT_THROW(sweepCurves(t, swept, parseSweepPlot("Nu_lid:Pr=nu.png")), std::invalid_argument);
}

// Before any case runs: the axis a swept name of numbers, the column one the table will
// have, the file one that may be written.
TEST(SweepPlot, WhatThePictureAsksIsCheckedFirst) {
  test::ScratchDir dir;
  test::writeLines("notes.png", {"not a picture"});
  const std::vector<SweptGroup> groups = {parseSweptGroup("STEADY=T,F"), parseSweptGroup("RENUM=100,400"),
                                          parseSweptGroup("FLDIN=A.FLD,B.FLD")};
  const struct {
    const char* plot;
    const char* said;  // empty: taken
  } cases[] = {
      {"psi_min:RENUM=p.png", ""},
      {"STEADY:RENUM=p.png", ""},  // a swept name is a column
      {"Nu_lid:Ri=p.png", ""},
      {"wall_s:RENUM=p.png", ""},
      {"psi_min:STEADY=p.png", "--plot: STEADY takes logical values (T, F), not numbers: it cannot be an axis"},
      {"psi_min:FLDIN=p.png", "--plot: FLDIN takes the value A.FLD, not numbers: it cannot be an axis"},
      {"psi_min:GRNUM=p.png", "--plot: GRNUM is not a swept name"},
      {"psi_max:RENUM=p.png", "--plot: the table has no column psi_max"},
      {"psi_min:RENUM=notes.png", "notes.png: "},
      {"psi_min:RENUM=nofolder/p.png", "nofolder/p.png: "},
  };
  for (const auto& c : cases) {
    const SweepPlotRequest r = parseSweepPlot(c.plot);
    if (*c.said == 0) {
      EXPECT_NO_THROW(checkSweepPlot(r, groups)) << c.plot;
      continue;
    }
    try {
      checkSweepPlot(r, groups);
      ADD_FAILURE() << c.plot << " was taken";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.said, 0), 0U) << c.plot << ": " << e.what();
    }
  }
  EXPECT_EQ(test::listFolder(), std::vector<std::string>{"notes.png"});
}

}  // namespace
}  // namespace kav
