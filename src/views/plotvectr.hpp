#pragma once
// The velocity vector plot: one arrow per node of the zoom window, coloured by its
// speed in NCOLBD bands, in a framed, numbered box with a colour legend.

namespace kav {

// Draws the picture and leaves it on the device (plotshow). The window is taken
// within the grid's interior; one node wide or high, it gets a picture saying so
// instead, and false.
bool PLOTVECTR();

}  // namespace kav
