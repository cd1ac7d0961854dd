#pragma once
// Pictures asked for by name and written to files: the ones the view menu and the
// problem sketch draw, for the batch mode.
#include <optional>
#include <string>
#include <string_view>

namespace kav {

struct PictureSpec {
  enum Kind { VECTORS, STREAMLINES, CONTOUR, PROFILES, SKETCH, RESIDUALS, CENTRELINE };
  Kind kind = VECTORS;
  int IVAR = 0;  // CONTOUR and PROFILES: the variable, kVarU .. kVarVis
};

// "vectors", "streamlines", "contour:VAR", "profiles:VAR", "sketch", "residuals" or
// "centreline", VAR one of U, V, P, T, DEN, VIS; nullopt for anything else.
std::optional<PictureSpec> parsePictureSpec(std::string_view text);

// Draws the picture as the menus would, the contour questions keeping their current
// values and the profiles at the view menu's first stations, and writes it to path in
// the format of its extension (.png, .svg, .pdf). FileError when the file cannot be
// written, or when the drawing was interrupted and there is no picture to write.
void writePicture(const PictureSpec& spec, const std::string& path);

}  // namespace kav
