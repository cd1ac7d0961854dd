#pragma once
// The profile plot: over the whole cavity, a vertical station line at each of a set
// of x positions and beside it the field's profile up that line, offset to the right
// for positive values and to the left for negative ones.
#include <string_view>

#include "common/fixedarray.hpp"

namespace kav {

// Draws F at the NST stations XST(1..NST), shows it and waits for a key. A station
// left of the first interior node uses the west boundary node's column; one beyond
// the last node has nothing to draw and is left out.
void PROFIL(const Field& F, const Line& XST, int NST, std::string_view TITLE);

}  // namespace kav
