#pragma once
// Pictures asked for by name and written to files: the ones the view menu and the
// problem sketch draw, for the batch mode, in the screen's style or fit for a report.
#include <optional>
#include <string>
#include <string_view>

#include "graphics/plotdev.hpp"
#include "graphics/reportplots.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

struct PictureSpec {
  enum Kind { VECTORS, STREAMLINES, CONTOUR, CONTOURF, PROFILES, SKETCH, RESIDUALS, CENTRELINE };
  Kind kind = VECTORS;
  int IVAR = 0;  // CONTOUR, CONTOURF and PROFILES: the variable, kVarU .. kVarVort
};

struct PictureOptions {
  enum Style { REPORT, SCREEN };
  Style style = REPORT;
  int width = 0, height = 0;  // PNG pixels; 0: the style's own size
};

// "report" or "screen".
std::optional<PictureOptions::Style> parsePictureStyle(std::string_view text);
// "WxH", each from 16 to 10000 pixels.
bool parsePictureSize(std::string_view text, int& width, int& height);

// Draws the picture of the case and writes it to path in the format of its extension
// (.png, .svg, .pdf). SCREEN: as the menus would with the settings they start with
// (the zoom window over the whole interior, the contour questions unanswered) and the
// profiles at the view menu's first stations, without the key prompt. REPORT: white,
// the cavity at its true proportions, axes, colour bars; the residual and centre-line
// graphs with round or decade ticks and a key.
// The stream function is computed into the case first where the picture shows it.
// FileError when the file cannot be written.
void writePicture(FlowCase& c, const PictureSpec& spec, const std::string& path, const PictureOptions& options = {});

// The picture writePicture writes: SCREEN on the screen's page, REPORT on page.
DisplayList pictureList(FlowCase& c, const PictureSpec& spec, const PictureOptions& options, const ReportPage& page);

}  // namespace kav
