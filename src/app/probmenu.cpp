#include "app/probmenu.hpp"

#include <string>
#include <vector>

#include "app/shell.hpp"
#include "common/fixedtext.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "ui/editor.hpp"
#include "ui/messages.hpp"
#include "ui/prompt.hpp"
#include "ui/screen.hpp"
#include "ui/submenu.hpp"
#include "ui/window.hpp"
#include "views/caseview.hpp"
#include "views/plotshow.hpp"
#include "views/sumdata.hpp"

namespace kav {
namespace {

// Choices 1 and 2: the problem as its file now says (PROB.INP or the case file; the
// command line's settings were the start's), and the next solve starts anew. The grid
// is checked before anything (the sketch, the geometry) uses it.
void resetProblem(Screen& scr, FlowCase& c, const ScreenBuffer& screen, const ProblemSource& source) {
  loadProblem(c, ProblemSource{{}, source.caseFile});
  TESTGRD(scr, c, screen);
  c.NITER = 0;
  c.NTSTEP = 0;
  c.TIMEV = 0.0F;
  c.FRESH = true;
  c.REINIT = true;  // the grid may have changed: its geometry follows before any view
}

bool confirmedDiscard(Screen& scr, const FlowCase& c) {
  if (c.FRESH) return true;
  return YORN(scr, {"This will discard current calculations", "and reset problem parameters. Proceed?"}, 2,
              {"[ Yes ]", "[ No  ]"}, 2, WSEL) == 1;
}

// One group of the dialogue: its question, then its prompts when the answer is yes.
template <class Ask>
void group(Screen& scr, std::string_view question, Ask ask, bool last = false) {
  bool yes = false, no = false;
  YORNT(scr, yes, no, question, WINPUT);
  if (yes) ask();
  if (!last) WLINE(scr, WINPUT, "");
}

void solutionParams(Screen& scr, FlowCase& c) {
  RESETBKG(scr, WBACK, WINPUT);
  MESSAGET(scr, "Alter Solution Parameters ... ", WINPUT);
  WLINE(scr, WINPUT, "");
  group(scr, "Change Relaxation Parameters ? ", [&scr, &c] {
    ADEFLT(scr, c.URFU, 1.0E-6F, 10.0F, "URFU : ", WINPUT);
    ADEFLT(scr, c.URFV, 1.0E-6F, 10.0F, "URFV : ", WINPUT);
    ADEFLT(scr, c.URFP, 1.0E-6F, 10.0F, "URFP : ", WINPUT);
    ADEFLT(scr, c.URFT, 1.0E-6F, 10.0F, "URFT : ", WINPUT);
  });
  group(scr, "Change number of TDMA sweeps ? ", [&scr, &c] {
    IDEFLT(scr, c.LITERU, 1, 10, "LITERU : ", WINPUT);
    IDEFLT(scr, c.LITERV, 1, 10, "LITERV : ", WINPUT);
    IDEFLT(scr, c.LITERP, 1, 10, "LITERP : ", WINPUT);
    IDEFLT(scr, c.LITERT, 1, 10, "LITERT : ", WINPUT);
  });
  group(scr, "Select dependent variables ? ", [&scr, &c] {
    LDEFLT(scr, c.INCALU, "INCALU : ", WINPUT);
    LDEFLT(scr, c.INCALV, "INCALV : ", WINPUT);
    LDEFLT(scr, c.INCALP, "INCALP : ", WINPUT);
    LDEFLT(scr, c.INCALT, "INCALT : ", WINPUT);
    LDEFLT(scr, c.INPRO, "INPRO  : ", WINPUT);
  });
  group(scr, "Alter Fixed Pressure Location ? ", [&scr, &c] {
    IDEFLT(scr, c.IPREF, 2, c.NPTX - 1, "IPREF : ", WINPUT);
    IDEFLT(scr, c.JPREF, 2, c.NPTY - 1, "JPREF : ", WINPUT);
  });
  group(scr, "Alter Monitoring Location ? ", [&scr, &c] {
    IDEFLT(scr, c.IMON, 2, c.NPTX - 1, "IMON : ", WINPUT);
    IDEFLT(scr, c.JMON, 2, c.NPTY - 1, "JMON : ", WINPUT);
  });
  group(scr, "Alter Maximum Iterations Number ? ", [&scr, &c] { IDEFLT(scr, c.MAXIT, 0, 100000, "MAXIT : ", WINPUT); });
  group(scr, "Alter Maximum Source Residuals ? ",
        [&scr, &c] { ADEFLT(scr, c.SORMAX, 0.0F, 1.0E6F, "SORMAX : ", WINPUT); });
  group(scr, "Iteration print index ? ", [&scr, &c] { IDEFLT(scr, c.NITPRI, 1, 1000, "NITPRI : ", WINPUT); });
  group(scr, "Time print index ? ", [&scr, &c] { IDEFLT(scr, c.NSTPRI, 1, 1000, "NSTPRI : ", WINPUT); }, true);
}

std::vector<std::string> padded(const std::vector<const char*>& texts, int width) {
  std::vector<std::string> out;
  for (const char* t : texts) {
    std::string s(t);
    s.resize(static_cast<size_t>(width), ' ');
    out.push_back(s);
  }
  return out;
}

}  // namespace

void PROBMENU(ViewSession& v, FlowCase& c, const ScreenBuffer& screen, const ProblemSource& source) {
  Screen& scr = v.scr;
  const std::vector<std::string> texts =
      padded({" Reset Problem ", " Alter Problem ", " Solution Params ", " View Summary ", " Main Menu "}, 18);
  const std::vector<std::string> descs = padded({"Restart problem with parameters from input file",
                                                 "Edit input file and restart problem with new parameters",
                                                 "Change solution parameters without resetting problem",
                                                 "View graphical sketch of problem on screen", "Return to main menu"},
                                                55);
  // A problem file that cannot be read leaves the problem as it was.
  SUBMENU(scr, "Problem Menu", texts, descs, {1, 2, 3, 4, 5}, WSUB, [&v, &scr, &c, &screen, &source](int choice) {
    if ((choice == 1 || choice == 2) && !confirmedDiscard(scr, c)) return true;
    switch (choice) {
      case 1:
        resetProblem(scr, c, screen, source);
        break;
      case 2: {
        const std::string file = problemFileOf(source);
        SETITLE(scr, WEDIT, "[" + file + "]  **  ESC aborts, F2 exits with save");
        EDITFILE(scr, file, WEDIT);
        resetProblem(scr, c, screen, source);
        break;
      }
      case 3:
        solutionParams(scr, c);
        break;
      case 4: {
        GDevice dev;
        SUMDATA(dev, caseView(c));
        SHOWPLOT(v, dev);
        break;
      }
      case 5:
        return false;
      default:
        break;
    }
    return true;
  });
}

}  // namespace kav
