#pragma once
// Level lines and filled levels of a sampled field, each cell split into two
// triangles over which the field is linear, so lines and fills agree and no cell is
// ambiguous.
#include <vector>

#include "graphics/sampledfield.hpp"

namespace kav {

// The segments of the line f = c, appended to seg as x0, y0, x1, y1 in the field's
// coordinates.
void levelSegments(const SampledField& f, float c, std::vector<float>& seg);

// The region where f >= c as rings, appended to xy (x, y pairs) and rings (points per
// ring). Whole cells come as rectangles, a row's neighbours merged into one.
void superlevelRings(const SampledField& f, float c, std::vector<float>& xy, std::vector<int>& rings);

}  // namespace kav
