#pragma once
// The velocity vector plot: one arrow per node of the zoom window, coloured by its
// speed in NCOLBD bands, in a framed, numbered box with a colour legend.

namespace kav {

// Draws, shows and waits for a key; Esc while the arrows are drawn ends it at once.
// The window is taken within the grid's interior; one node wide or high, it gets a
// picture saying so instead.
void PLOTVECTR();

}  // namespace kav
