#pragma once
// The grid-capacity check: the message lines for a grid that does not fit the arrays.
#include <string>
#include <vector>

namespace kav {

// Empty when NPTX and NPTY fit; otherwise the three lines of the message.
std::vector<std::string> gridCheckMessage();

// "Max gridsize : [ 48 x  48]"
std::string gridCapacityLine();

}  // namespace kav
