#pragma once
// The terminal as a picture sink: the picture in the mode the terminal offers,
// written through the screen kit, and the kit's cells repainted after it.
#include <string>

#include "graphics/graphicsmode.hpp"
#include "graphics/plotdev.hpp"
#include "ui/passthrough.hpp"

namespace kav {

// The bytes that show list, laid out for the terminal (terminalLayout), on a terminal
// of the given size in mode. The picture takes the kit's 80 x 25 cells from the
// top-left, cut to the terminal.
std::string terminalPicture(const DisplayList& list, GraphicsMode mode, const TermSize& size);

PictureSink& terminalPictureSink();

}  // namespace kav
