#pragma once
// The lettering of every picture: a stroke font of our own, printable ASCII as
// polylines, so that a picture looks the same on paper, in a file and in the
// terminal and needs no installed font.
//
// Glyphs are designed on a grid of 1/32 of the text height: baseline at 0, capitals
// 21 high (so a text centres on y + height/3), descenders down to -7. Blank, signs
// and digits advance 20/32, the point 10/32, letters as wide as they look.
#include <functional>
#include <string_view>

namespace kav {

// Advance of one character at height 1. Characters outside printable ASCII are
// drawn and measured as "?".
float glyphAdvance(char c);

// Advance of a text at height 1 (the sum of its characters' advances).
float textAdvance(std::string_view text);

// One stroke: n points, xy[2k] and xy[2k + 1] the k-th point.
using StrokeFn = std::function<void(const float* xy, int n)>;

// Lays out text with its baseline from (x, y) turned angle degrees anticlockwise,
// the lower-left corner of the first character at (x, y), and hands every stroke
// to fn in the same units as x and y.
void strokeText(float x, float y, float height, float angle, std::string_view text,
                const StrokeFn& fn);

// Cosine and sine of an angle in degrees, exact at multiples of 90.
void degCosSin(double angle, double& c, double& s);

}  // namespace kav
