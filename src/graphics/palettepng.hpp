#pragma once
// PNG of a picture drawn in the 16 PC colours without antialiasing: 4 bits a pixel
// with the palette, the zlib stream written by a run-length deflate. Pictures are
// mostly black, so this is small and many times faster than a general encoder,
// which matters for the terminals that take PNG.
#include <cairo.h>

#include <string>

namespace kav {

// Each pixel of the ARGB32 image takes the nearest palette colour.
std::string encodePalettePng(cairo_surface_t* image);

}  // namespace kav
