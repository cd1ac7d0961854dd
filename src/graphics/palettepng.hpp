#pragma once
// Fast PNG encoders, the zlib stream written by a run-length deflate. A picture drawn
// in the 16 PC colours without antialiasing: 4 bits a pixel with the palette; such
// pictures are mostly black, so this is small and many times faster than a general
// encoder, which matters for the terminals that take PNG. A report picture: 8-bit
// RGB with each row's "Sub" filter, so the flat white page and the flat colour bands
// become runs of zeros.
#include <cairo.h>

#include <string>

namespace kav {

// Each pixel of the ARGB32 image takes the nearest palette colour.
std::string encodePalettePng(cairo_surface_t* image);

// The opaque ARGB32 image as 8-bit RGB.
std::string encodeRgbPng(cairo_surface_t* image);

}  // namespace kav
