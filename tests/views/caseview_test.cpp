// The screen plots draw from the view they are handed: a solved cavity copied aside and
// the solved case wiped, the copy's view draws every screen plot item for item as the
// live case's did.
#include "views/caseview.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/flowstate.hpp"
#include "core/streamfunction.hpp"
#include "graphics/plotdev.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"
#include "views/plotshow.hpp"
#include "views/plotvectr.hpp"
#include "views/sumdata.hpp"
#include "views/viewplots.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

void expectSame(const DisplayList& a, const DisplayList& b, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (size_t k = 0; k < a.size(); ++k) {
    const GItem &p = a[k], &q = b[k];
    const bool same = p.kind == q.kind && p.color == q.color && p.x0 == q.x0 && p.y0 == q.y0 && p.x1 == q.x1 &&
                      p.y1 == q.y1 && p.height == q.height && p.angle == q.angle && p.radius == q.radius &&
                      p.row == q.row && p.col == q.col && p.text == q.text;
    ASSERT_TRUE(same) << what << ": item " << k;
  }
}

TEST(CaseViewTest, EveryScreenPlotDrawsFromItsViewAlone) {
  const test::ScratchDir dir;  // the solve writes its report and data files here
  FlowCase c;
  test::loadExample(c, "mixed-convection", {{19, "12"}, {21, "12"}, {51, "40"}, {106, "5"}, {108, "5"}});
  test::solve(c);
  CALPSI(c, c.STRFN);
  const FlowCase& solved = c;
  PlotWin W;
  ZOOMINIT(caseView(solved), W);
  W.IWIN1 += 1;  // a window smaller than the interior, so that it counts too
  PlotSet S;
  S.GRIDLN = true;
  S.VSCALE = 1.5F;
  GDevice dev;

  Line XPROF;
  int NPROF = 0;
  DEFSTATIONS(caseView(solved), XPROF, NPROF);
  const struct {
    const char* what;
    std::function<void(const CaseView&)> draw;
  } plots[] = {
      {"vectors", [&](const CaseView& C) { PLOTVECTR(dev, C, S, W); }},
      {"streamlines", [&](const CaseView& C) { STREAMLINES(dev, C, S, W); }},
      {"contours of T", [&](const CaseView& C) { CONTOURS(dev, C, kVarT, S, W); }},
      {"contours of U", [&](const CaseView& C) { CONTOURS(dev, C, kVarU, S, W); }},
      {"profiles of V", [&](const CaseView& C) { PROFILES(dev, C, kVarV, XPROF, NPROF, S); }},
      {"sketch", [&](const CaseView& C) { SUMDATA(dev, C); }},
  };
  std::vector<DisplayList> live;
  for (const auto& p : plots) {
    p.draw(caseView(solved));
    live.push_back(TAKEPLOT(dev));
    EXPECT_GT(live.back().size(), 20U) << p.what;
  }

  const FlowCase copy = solved;
  const CaseView C = caseView(copy);
  c = FlowCase{};  // the solved case wiped: only the copy's view holds the fields
  for (size_t k = 0; k < std::size(plots); ++k) {
    plots[k].draw(C);
    expectSame(live[k], TAKEPLOT(dev), plots[k].what);
  }
}

}  // namespace
}  // namespace kav
