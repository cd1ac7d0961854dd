#include "views/picturefile.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/flowstate.hpp"
#include "core/streamfunction.hpp"
#include "graphics/cairorender.hpp"
#include "graphics/reportplots.hpp"
#include "graphics/reportrender.hpp"
#include "views/caseview.hpp"
#include "views/plotcntur.hpp"
#include "views/plotshow.hpp"
#include "views/plotvectr.hpp"
#include "views/reportinput.hpp"
#include "views/resultpictures.hpp"
#include "views/sumdata.hpp"
#include "views/viewplots.hpp"
#include "views/zoomwindow.hpp"

namespace kav {
namespace {

// The vorticity on the corners as the screen's contour plot takes it.
void screenVorticity(GDevice& dev, const FlowCase& c, const CaseView& C, const PlotSet& S, const PlotWin& PW) {
  const SampledField w = sampledVariable(c, kVarVort);
  Field W(c.NPTX, c.NPTY);
  for (int j = 0; j < w.ny; ++j)
    for (int i = 0; i < w.nx; ++i) W(i + 2, j + 2) = w.at(i, j);
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;
  ZOOMNOW(C, PW, I1, J1, I2, J2);
  PLOTCNTUR(dev, I1, J1, I2, J2, C.XSTAGU, C.YSTAGV, W, "VORTICITY", S);
}

void screenContours(GDevice& dev, const FlowCase& c, const CaseView& C, int IVAR, const PlotSet& S,
                    const PlotWin& PW) {
  if (IVAR == kVarVort) {
    screenVorticity(dev, c, C, S, PW);
  } else if (IVAR == kVarPsi) {
    int I1 = 0, J1 = 0, I2 = 0, J2 = 0;
    ZOOMNOW(C, PW, I1, J1, I2, J2);
    PLOTCNTUR(dev, I1, J1, I2, J2, C.XSTAGU, C.YSTAGV, C.STRFN, "STREAM FUNCTION", S);
  } else {
    CONTOURS(dev, C, IVAR, S, PW);
  }
}

// The screen's picture as the plot draws it, with the view menu's settings as they
// start and the zoom window over the whole interior: the key prompt belongs to the view
// menu.
DisplayList screenPicture(FlowCase& c, const PictureSpec& spec) {
  const bool streamFunction = spec.kind == PictureSpec::STREAMLINES ||
                              ((spec.kind == PictureSpec::CONTOUR || spec.kind == PictureSpec::CONTOURF) &&
                               spec.IVAR == kVarPsi);
  if (streamFunction) CALPSI(c, c.STRFN);
  const CaseView C = caseView(c);
  const PlotSet S;
  PlotWin PW;
  ZOOMINIT(C, PW);
  GDevice dev;
  switch (spec.kind) {
    case PictureSpec::VECTORS:
      PLOTVECTR(dev, C, S, PW);
      break;
    case PictureSpec::STREAMLINES:
      STREAMLINES(dev, C, S, PW);
      break;
    case PictureSpec::CONTOUR:
    case PictureSpec::CONTOURF:
      screenContours(dev, c, C, spec.IVAR, S, PW);
      break;
    case PictureSpec::PROFILES: {
      Line XPROF;
      int NPROF = 0;
      DEFSTATIONS(C, XPROF, NPROF);
      PROFILES(dev, C, spec.IVAR, XPROF, NPROF, S);
      break;
    }
    case PictureSpec::SKETCH:
      SUMDATA(dev, C);
      break;
    case PictureSpec::RESIDUALS:
      RESIDUALSPICTURE(dev, c);
      break;
    case PictureSpec::CENTRELINE:
      CENTRELINEPICTURE(dev, c);
      break;
  }
  return TAKEPLOT(dev);
}

DisplayList reportPicture(const FlowCase& c, const PictureSpec& spec, const ReportPage& page) {
  const CavityFrame cavity = cavityFrame(c);
  switch (spec.kind) {
    case PictureSpec::VECTORS:
      return reportVectors(sampledVariable(c, kVarU), sampledVariable(c, kVarV), cavity, page);
    case PictureSpec::STREAMLINES:
      return reportStreamlines(sampledVariable(c, kVarPsi), cavity, page);
    case PictureSpec::CONTOUR:
    case PictureSpec::CONTOURF:
      return reportContours(sampledVariable(c, spec.IVAR), quantityOf(spec.IVAR), spec.kind == PictureSpec::CONTOURF,
                            cavity, page);
    case PictureSpec::PROFILES: {
      Line XPROF;
      int NPROF = 0;
      DEFSTATIONS(caseView(c), XPROF, NPROF);
      std::vector<float> stations;
      for (int K = 1; K <= NPROF; ++K) stations.push_back(XPROF(K));
      return reportProfiles(sampledVariable(c, spec.IVAR), quantityOf(spec.IVAR), stations, cavity, page);
    }
    case PictureSpec::SKETCH:
      return reportSketch(sketchInput(c), cavity, page);
    case PictureSpec::RESIDUALS:
      return residualsReport(c, page);
    case PictureSpec::CENTRELINE:
      return centreLinesReport(c, page);
  }
  return {};
}

}  // namespace

std::optional<PictureOptions::Style> parsePictureStyle(std::string_view text) {
  if (text == "report") return PictureOptions::REPORT;
  if (text == "screen") return PictureOptions::SCREEN;
  return std::nullopt;
}

bool parsePictureSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto number = [](std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 16 && out <= 10000;
  };
  return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

DisplayList pictureList(FlowCase& c, const PictureSpec& spec, const PictureOptions& options, const ReportPage& page) {
  if (options.style == PictureOptions::SCREEN) return screenPicture(c, spec);
  return reportPicture(c, spec, page);
}

void writePicture(FlowCase& c, const PictureSpec& spec, const std::string& path, const PictureOptions& options) {
  if (options.style == PictureOptions::SCREEN) {
    writePictureFile(pictureList(c, spec, options, {}), path, options.width);
    return;
  }
  const ReportPage page = reportPage(options.width, options.height);
  writeReportFile(pictureList(c, spec, options, page), path, options.width, options.height);
}

}  // namespace kav
