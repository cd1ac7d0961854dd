#include "views/viewmenu.hpp"

#include <string>
#include <vector>

#include "common/numform.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "core/streamfunction.hpp"
#include "graphics/plotdev.hpp"
#include "ui/keys.hpp"
#include "ui/messages.hpp"
#include "ui/prompt.hpp"
#include "ui/runner.hpp"
#include "ui/selectvar.hpp"
#include "ui/submenu.hpp"
#include "ui/window.hpp"
#include "views/caseview.hpp"
#include "views/plotshow.hpp"
#include "views/plotvectr.hpp"
#include "views/viewplots.hpp"
#include "views/viewsession.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

constexpr int kExit = 999;

struct ViewItem {
  const char* text;
  const char* help;
  int code;
};

const ViewItem kItems[] = {
    {" Vectors plot ", "View velocity vector field", 1},
    {" Streamlines plot ", "View streamline field", 5},
    {" Contours plot ", "View contours of a variable", 3},
    {" Profiles plot ", "View profiles of a variable", 4},
    {" View report file ", "View report file created by KAVIT", 9},
    {" Plot Window ", "Define a zoom plot window", 10},
    {" Axis scaling ", "Change X-Y axis analogy of all plots", 8},
    {" Alter Vector scale ", "Change length of vector plots", 2},
    {" Profile locations ", "Change location of profile plots", 6},
    {" Main Menu ", "Return to main menu", kExit},
};

bool isVariable(int IVAR) { return IVAR >= kVarU && IVAR <= kVarVis; }

void reportViewer(Screen& scr, const FlowCase& c) {
  if (c.FRESH) {
    MESSAGE(scr, {"No results available yet-start calculations first."}, 1, true, WMSG);
    return;
  }
  EXEC(scr, kReportViewer, c.REPFIL.full(), WMSG);
}

// The contour plot's questions, before it draws; a window one node wide or high, which
// gets no contours, asks nothing.
void askContours(ViewSession& v, const FlowCase& c) {
  Screen& scr = v.scr;
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;
  ZOOMNOW(caseView(c), v.PLOTWIN, I1, J1, I2, J2);
  if (I1 >= I2 || J1 >= J2) return;
  WLINE(scr, WINPUT, "");
  LDEFLT(scr, v.PLOTSET.GRIDLN, "Draw Grid lines ? ", WINPUT);
  IDEFLT(scr, v.PLOTSET.NCONT, 2, 10000, "Number of contours required : ", WINPUT);
}

void contourPlots(ViewSession& v, const FlowCase& c) {
  Screen& scr = v.scr;
  for (;;) {
    GDevice dev;
    RESETBKG(scr, WBACK, WINPUT);
    MESSAGET(scr, "Contour's Plotting ... ", WINPUT);
    WLINE(scr, WINPUT, "");
    const int IVAR = SELECTVAR(scr);
    if (!isVariable(IVAR)) return;
    askContours(v, c);
    SHOWPLOT(v, dev, CONTOURS(dev, caseView(c), IVAR, v.PLOTSET, v.PLOTWIN) ? kStrikeAnyKeyContours : kStrikeAnyKey);
  }
}

void profilePlots(ViewSession& v, const FlowCase& c, const Line& XPROF, int NPROF) {
  Screen& scr = v.scr;
  for (;;) {
    GDevice dev;
    RESETBKG(scr, WBACK, 0);
    const int IVAR = SELECTVAR(scr);
    if (!isVariable(IVAR)) return;
    PROFILES(dev, caseView(c), IVAR, XPROF, NPROF, v.PLOTSET);
    SHOWPLOT(v, dev);
  }
}

void streamlinePlot(ViewSession& v, FlowCase& c) {
  Screen& scr = v.scr;
  GDevice dev;
  WCLEAR(scr, WINPUT);
  askContours(v, c);
  CALPSI(c, c.STRFN);
  SHOWPLOT(v, dev, STREAMLINES(dev, caseView(c), v.PLOTSET, v.PLOTWIN) ? kStrikeAnyKeyContours : kStrikeAnyKey);
}

// Esc typed while the arrows were drawn ends the picture without showing it.
void vectorPlot(ViewSession& v, const FlowCase& c) {
  Screen& scr = v.scr;
  GDevice dev;
  if (PLOTVECTR(dev, caseView(c), v.PLOTSET, v.PLOTWIN) && ESCPRESSED(scr)) return;
  SHOWPLOT(v, dev);
}

void zoomWindow(ViewSession& v, const FlowCase& c) {
  Screen& scr = v.scr;
  WCLEAR(scr, WINPUT);
  WLINE(scr, WINPUT, "");
  ADEFLT(scr, v.PLOTWIN.XWIN1, 0.0F, 1.0E10F, " Bottom left corner at X: ", WINPUT);
  ADEFLT(scr, v.PLOTWIN.YWIN1, 0.0F, 1.0E10F, " Bottom left corner at Y: ", WINPUT);
  ADEFLT(scr, v.PLOTWIN.XWIN2, 0.0F, 1.0E10F, " Top right   corner at X: ", WINPUT);
  ADEFLT(scr, v.PLOTWIN.YWIN2, 0.0F, 1.0E10F, " Top right   corner at Y: ", WINPUT);
  ZOOMSET(caseView(c), v.PLOTWIN);
}

void axisScaling(ViewSession& v) {
  Screen& scr = v.scr;
  v.PLOTSET.PROPAX = YORN(scr, {"Proportional axes ? "}, 1, {"[ Yes ]", "[ No  ]"}, 2, WSEL) == 1;
  if (v.PLOTSET.PROPAX) {
    v.PLOTSET.ASPECT = 1.0F;
    return;
  }
  WCLEAR(scr, WINPUT);
  ADEFLT(scr, v.PLOTSET.ASPECT, 1.0E-9F, 1.0E9F, "Y axis/ Xaxis analogy: ", WINPUT);
}

// A line of the dialogue window from position pos on (the carriage control counts
// as position 1), after lead.
std::string fromPosition(std::string lead, int pos, const std::string& text) {
  lead.resize(static_cast<size_t>(pos - 1), ' ');
  return lead + text;
}

void vectorScale(ViewSession& v) {
  Screen& scr = v.scr;
  WCLEAR(scr, WINPUT);
  WLINE(scr, WINPUT, "");
  WLINE(scr, WINPUT, fromPosition("   > ", 33, "Current Scale Factor is : " + formF(v.PLOTSET.VSCALE, 6, 2)));
  WLINE(scr, WINPUT, "");
  ADEFLT(scr, v.PLOTSET.VSCALE, 0.0F, 1.0E10F, "New Scale : ", WINPUT);
}

// The number of stations is offered as five each time; any answer outside 1..NPTX
// keeps the stations as they were.
void profileStations(Screen& scr, const FlowCase& c, Line& XPROF, int& NPROF) {
  WCLEAR(scr, WINPUT);
  MESSAGET(scr, "Profile Plotting Setup... ", WINPUT);
  WLINE(scr, WINPUT, "");
  int N = kDefaultStations;
  IDEFLT(scr, N, 0, c.NPTX, "How Many Profiles : ", WINPUT);
  if (N < 1 || N > XPROF.size()) return;
  NPROF = N;
  const CaseView C = caseView(c);
  const float XEND = XEAST(C);
  WLINE(scr, WINPUT, fromPosition(" ", 15, "Enter the X-Stations of Profiles [ Max" + formE(XEND, 10, 2) + " ] "));
  WLINE(scr, WINPUT, "");
  for (int K = 1; K <= NPROF; ++K) {
    XPROF(K) = STATION(C, K, NPROF);
    ADEFLT(scr, XPROF(K), 0.0F, XEND, "X : ", WINPUT);
  }
}

}  // namespace

void VIEWMENU(ViewSession& v, FlowCase& c) {
  Screen& scr = v.scr;
  Line XPROF;
  int NPROF = 0;
  DEFSTATIONS(caseView(c), XPROF, NPROF);

  std::vector<std::string> texts, helps;
  std::vector<int> codes;
  for (const ViewItem& it : kItems) {
    texts.emplace_back(it.text);
    helps.emplace_back(it.help);
    codes.push_back(it.code);
  }
  SUBMENU(scr, "View Menu", texts, helps, codes, WSUB, [&](int code) {
    switch (code) {
      case 1:
        vectorPlot(v, c);
        break;
      case 5:
        streamlinePlot(v, c);
        break;
      case 3:
        contourPlots(v, c);
        break;
      case 4:
        profilePlots(v, c, XPROF, NPROF);
        break;
      case 9:
        reportViewer(scr, c);
        break;
      case 10:
        zoomWindow(v, c);
        break;
      case 8:
        axisScaling(v);
        break;
      case 2:
        vectorScale(v);
        break;
      case 6:
        profileStations(scr, c, XPROF, NPROF);
        break;
      case kExit:
        return false;
      default:
        break;
    }
    return true;
  });
}

}  // namespace kav
