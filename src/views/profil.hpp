#pragma once
// The profile plot: over the whole cavity, a vertical station line at each of a set
// of x positions and beside it the field's profile up that line, offset to the right
// for positive values and to the left for negative ones.
#include <string_view>

#include "common/fixedarray.hpp"

namespace kav {

// Draws F at the NST stations XST(1..NST) and leaves the picture on the device. A station
// between a wall and its nearest node is interpolated with the wall's column (the
// wall's values); one beyond a wall is drawn on the wall. A field with no variation
// along the stations draws its curves on the station lines.
void PROFIL(const Field& F, const Line& XST, int NST, std::string_view TITLE);

}  // namespace kav
