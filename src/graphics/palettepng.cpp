/*
 * Turns a Cairo ARGB32 image into the bytes of a PNG held in memory. Each encoder first builds the
 * raw scanlines, with one filter byte in front of every row, and passes the whole buffer to
 * zlibRuns. That writes a single deflate block in which a byte is either a literal or part of a
 * copy of the byte before it, so long flat stretches shrink to a few bits. The chunk order is
 * fixed by the format: signature and IHDR from pngStart, PLTE before IDAT, IEND last.
 */
#include "graphics/palettepng.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/plotdev.hpp"

namespace kav {
namespace {

// Eight shift steps of the reflected CRC-32 polynomial for one byte value, so that crc32 can take
// a whole byte per lookup. For n = 128 seven plain shifts leave 1, and the eighth step gives
// 0xEDB88320.
uint32_t crcTable(int n) {
  uint32_t c = static_cast<uint32_t>(n);
  for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
  return c;
}

// The register is inverted on entry and on exit, so the result of one call can be passed as crc to
// continue over the next bytes. The table is built once, on the first call.
uint32_t crc32(const unsigned char* p, size_t n, uint32_t crc = 0) {
  static const std::vector<uint32_t> table = [] {
    std::vector<uint32_t> t(256);
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = crcTable(i);
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(const std::vector<unsigned char>& d) {
  uint32_t a = 1, b = 0;
  size_t i = 0;
  while (i < d.size()) {
    // Within a block a stays at or below 65520 + 5552 * 255 = 1481280, and b, which sums the
    // growing a, still fits in 32 bits.
    size_t end = std::min(d.size(), i + 5552);  // no overflow before the modulo
    for (; i < end; ++i) {
      a += d[i];
      b += a;
    }
    a %= 65521U;
    b %= 65521U;
  }
  return (b << 16) | a;
}

// Packs bit fields into bytes appended to a string it only refers to, so the string must outlive
// it. Fewer than 8 bits stay in acc_ between calls. Values are ORed in unmasked: v must have no
// bits set above its lowest n.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void bits(uint32_t v, int n) {  // least significant bit first
    acc_ |= static_cast<uint64_t>(v) << fill_;
    fill_ += n;
    while (fill_ >= 8) {
      out_ += static_cast<char>(acc_ & 0xFF);
      acc_ >>= 8;
      fill_ -= 8;
    }
  }
  // Reverses the n bits and then writes them like any other field: 0x30 in 8 bits, 00110000, goes
  // out as 00001100.
  void code(uint32_t c, int n) {  // Huffman codes go most significant bit first
    uint32_t r = 0;
    for (int k = 0; k < n; ++k) r |= ((c >> k) & 1U) << (n - 1 - k);
    bits(r, n);
  }
  // Pads the last partial byte with zero bits. The checksum after the block starts on a byte
  // boundary, so this has to come before it.
  void flush() {
    if (fill_ > 0) out_ += static_cast<char>(acc_ & 0xFF);
    acc_ = 0;
    fill_ = 0;
  }

 private:
  std::string& out_;
  uint64_t acc_ = 0;
  int fill_ = 0;
};

// The fixed Huffman code of literal/length symbol s.
void symbol(BitWriter& w, int s) {
  if (s < 144) {
    w.code(0x30U + static_cast<uint32_t>(s), 8);
  } else if (s < 256) {
    w.code(0x190U + static_cast<uint32_t>(s - 144), 9);
  } else if (s < 280) {
    w.code(static_cast<uint32_t>(s - 256), 7);
  } else {
    w.code(0xC0U + static_cast<uint32_t>(s - 280), 8);
  }
}

// A copy of the previous byte, len times (3..258): length code, distance 1.
void repeat(BitWriter& w, int len) {
  static constexpr int kBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static constexpr int kExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                     2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
  // Searches down from the longest base, so 258 gets its own code without extra bits. A len of 20
  // stops at base 19, c = 12: symbol 269, then the remainder 1 in 2 extra bits. A len below 3
  // would run off the front of the table.
  int c = 28;
  while (kBase[c] > len) --c;
  symbol(w, 257 + c);
  if (kExtra[c] > 0) w.bits(static_cast<uint32_t>(len - kBase[c]), kExtra[c]);
  w.code(0, 5);  // distance code 0: one byte back
}

std::string zlibRuns(const std::vector<unsigned char>& d) {
  std::string out;
  out.reserve(d.size() / 8 + 64);
  out += '\x78';
  out += '\x01';
  BitWriter w(out);
  w.bits(1, 1);  // the only block, and the last
  w.bits(1, 2);  // fixed Huffman codes
  size_t i = 0;
  while (i < d.size()) {
    // The first byte has no predecessor and is always a literal. Deflate has no copy shorter than
    // 3, so runs of 1 or 2 go out as literals too. Five equal bytes at the start become one
    // literal and a copy of 4.
    size_t run = 0;
    if (i > 0) {
      while (i + run < d.size() && run < 258 && d[i + run] == d[i - 1]) ++run;
    }
    if (run >= 3) {
      repeat(w, static_cast<int>(run));
      i += run;
    } else {
      symbol(w, d[i]);
      ++i;
    }
  }
  symbol(w, 256);
  w.flush();
  // The checksum covers the uncompressed bytes and is stored high byte first, unlike the bit
  // stream before it.
  uint32_t a = adler32(d);
  for (int sh : {24, 16, 8, 0}) out += static_cast<char>((a >> sh) & 0xFF);
  return out;
}

void put32(std::string& s, uint32_t v) {
  for (int sh : {24, 16, 8, 0}) s += static_cast<char>((v >> sh) & 0xFF);
}

// The length counts the data alone, while the CRC covers the type and the data; hence the two are
// joined in body first.
void chunk(std::string& png, const char* type, const std::string& data) {
  put32(png, static_cast<uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  png += body;
  put32(png, crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// The signature and header of a w x h PNG of the given bit depth and colour type,
// deflated, not interlaced.
std::string pngStart(int w, int h, char depth, char colourType) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, static_cast<uint32_t>(w));
  put32(ihdr, static_cast<uint32_t>(h));
  ihdr += depth;
  ihdr += colourType;
  ihdr += std::string(3, '\0');
  chunk(png, "IHDR", ihdr);
  return png;
}

}  // namespace

std::string encodePalettePng(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  // Two pixels a byte, rounded up: a width of 5 takes 3 bytes, the last low half staying 0.
  const size_t rowBytes = static_cast<size_t>((w + 1) / 2);

  std::vector<unsigned char> raw(static_cast<size_t>(h) * (rowBytes + 1), 0);
  // Remembers the last colour looked up, so a flat stretch costs one palette search. The starting
  // pair is valid because black is entry 0.
  uint32_t lastRgb = 0;
  int lastIdx = 0;
  for (int y = 0; y < h; ++y) {
    unsigned char* row = raw.data() + static_cast<size_t>(y) * (rowBytes + 1);
    row[0] = 0;  // no filter
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      std::memcpy(&v, data + static_cast<size_t>(y) * static_cast<size_t>(stride) + 4 * static_cast<size_t>(x), 4);
      v &= 0xFFFFFF;
      if (v != lastRgb) {
        lastRgb = v;
        lastIdx = nearestPaletteIndex(v);
      }
      int idx = v == 0 ? 0 : lastIdx;
      // The left pixel of a pair takes the high half: indices 15 and 2 give 0xF2. The OR relies on
      // raw starting zeroed.
      row[1 + x / 2] |= static_cast<unsigned char>(x % 2 == 0 ? idx << 4 : idx);
    }
  }

  std::string png = pngStart(w, h, 4, 3);  // palette
  std::string plte;
  for (unsigned c : kPalette) {
    plte += static_cast<char>((c >> 16) & 0xFF);
    plte += static_cast<char>((c >> 8) & 0xFF);
    plte += static_cast<char>(c & 0xFF);
  }
  chunk(png, "PLTE", plte);
  chunk(png, "IDAT", zlibRuns(raw));
  chunk(png, "IEND", "");
  return png;
}

std::string encodeRgbPng(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  const size_t rowBytes = 3 * static_cast<size_t>(w);

  std::vector<unsigned char> raw(static_cast<size_t>(h) * (rowBytes + 1), 0);
  for (int y = 0; y < h; ++y) {
    unsigned char* row = raw.data() + static_cast<size_t>(y) * (rowBytes + 1);
    row[0] = 1;  // Sub: each byte less the one a pixel before
    // Starts again at zero for every row, so the first pixel is stored whole and no row depends on
    // the one above.
    unsigned char prev[3] = {0, 0, 0};
    for (int x = 0; x < w; ++x) {
      uint32_t v;
      std::memcpy(&v, data + static_cast<size_t>(y) * static_cast<size_t>(stride) + 4 * static_cast<size_t>(x), 4);
      const unsigned char rgb[3] = {static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v)};
      for (int k = 0; k < 3; ++k) {
        // The difference wraps modulo 256, which the decoder's addition undoes: 10 after 20 is
        // stored as 246.
        row[1 + 3 * static_cast<size_t>(x) + static_cast<size_t>(k)] = static_cast<unsigned char>(rgb[k] - prev[k]);
        prev[k] = rgb[k];
      }
    }
  }

  std::string png = pngStart(w, h, 8, 2);  // RGB
  chunk(png, "IDAT", zlibRuns(raw));
  chunk(png, "IEND", "");
  return png;
}

}  // namespace kav
