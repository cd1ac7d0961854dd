// The 16-colour PNG reads back, through an independent decoder, pixel for pixel.
#include "graphics/palettepng.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "graphics/cairorender.hpp"

namespace kav {
namespace {

struct Reader {
  const std::string* png;
  size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
  Reader* r = static_cast<Reader*>(closure);
  if (r->at + length > r->png->size()) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->png->data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

uint32_t rgbAt(cairo_surface_t* s, int x, int y) {
  uint32_t v;
  std::memcpy(&v, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + 4 * x, 4);
  return v & 0xFFFFFF;
}

TEST(PalettePng, DecodesToTheSamePixels) {
  // Odd width (a half-filled last byte), long black runs, runs across rows, short
  // runs and single pixels of every colour.
  const struct {
    int w, h;
  } sizes[] = {{1, 1}, {7, 5}, {333, 97}, {800, 480}};
  for (const auto& sz : sizes) {
    Surface img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sz.w, sz.h));
    cairo_surface_flush(img.get());
    unsigned char* d = cairo_image_surface_get_data(img.get());
    const int stride = cairo_image_surface_get_stride(img.get());
    uint32_t seed = 12345;
    for (int y = 0; y < sz.h; ++y) {
      for (int x = 0; x < sz.w; ++x) {
        seed = seed * 1103515245U + 12345U;
        int c = 0;
        if (y % 7 == 3) c = (x / 5) % 16;          // runs of five
        else if (y % 11 == 5) c = (seed >> 16) % 16;  // noise
        else if (x == y) c = 15;                     // a diagonal line
        uint32_t v = 0xFF000000U | kPalette[c];
        std::memcpy(d + y * stride + 4 * x, &v, 4);
      }
    }
    cairo_surface_mark_dirty(img.get());
    const std::string png = encodePalettePng(img.get());
    Reader r{&png};
    Surface back(cairo_image_surface_create_from_png_stream(readPng, &r));
    ASSERT_EQ(cairo_surface_status(back.get()), CAIRO_STATUS_SUCCESS) << sz.w << "x" << sz.h;
    ASSERT_EQ(cairo_image_surface_get_width(back.get()), sz.w);
    ASSERT_EQ(cairo_image_surface_get_height(back.get()), sz.h);
    int wrong = 0;
    for (int y = 0; y < sz.h; ++y)
      for (int x = 0; x < sz.w; ++x) wrong += rgbAt(back.get(), x, y) != rgbAt(img.get(), x, y);
    EXPECT_EQ(wrong, 0) << sz.w << "x" << sz.h;
  }
}

TEST(PalettePng, ABlackPictureIsTiny) {
  Surface img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1056));
  // About 1 MB of pixel data in runs of 258 bytes at 13 bits each.
  EXPECT_LT(encodePalettePng(img.get()).size(), 8000U);
}

}  // namespace
}  // namespace kav
