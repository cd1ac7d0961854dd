#pragma once
// A picture laid out again for the terminal's 80 x 25 cells: the legend right of the
// plot, one text row to each entry (the plot shrinks to make room), and the vector
// arrows thinned to one per three cells across and two rows, each from half to all
// of that spacing long by its speed, so that the circulation reads.
// Pictures without a legend or arrows come back unchanged.
#include "graphics/plotdev.hpp"

namespace kav {

DisplayList terminalLayout(const DisplayList& list);

}  // namespace kav
