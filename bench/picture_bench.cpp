// Pictures: report-style ones drawn from a field, rendered at 1600 x 1200 and encoded
// as PNG in memory, for a 48 x 48 field (the grid's capacity) and a synthetic 258 x 258
// one; and the PNG encoding alone, with its size as a counter, of report pictures and of
// the screen's pictures (a --plot-style screen file, and the pixel terminals' 16-colour
// image at two cell sizes) of the lid-driven case solved on 48 x 48 and 258 x 258 nodes,
// against Cairo's own PNG writer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/fixedarray.hpp"
#include "core/flowstate.hpp"
#include "graphics/cairorender.hpp"
#include "graphics/palettepng.hpp"
#include "graphics/pixelpicture.hpp"
#include "graphics/reportplots.hpp"
#include "graphics/reportrender.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"
#include "views/caseview.hpp"
#include "views/outputs.hpp"
#include "views/picturefile.hpp"

namespace {

using namespace kav;

// A lid-driven-like flow on n x n points: a vortex with a weak eddy turning the other
// way near one corner.
SampledField flow(int n, int component) {
  SampledField s;
  s.nx = s.ny = n;
  const float pi = 3.14159265F;
  for (int i = 0; i < n; ++i) s.x.push_back(static_cast<float>(i) / static_cast<float>(n - 1));
  s.y = s.x;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const float x = s.x[i], y = s.y[j];
      const float psi = -0.1F * std::sin(pi * x) * std::sin(pi * y) * (1 + 0.5F * y) + 2e-5F * std::sin(6 * pi * x);
      const float u = std::sin(pi * x) * std::cos(pi * y) * y * y, v = -std::cos(pi * x) * std::sin(pi * y) * y;
      s.v.push_back(component == 0 ? psi : component == 1 ? u : v);
    }
  }
  return s;
}

constexpr const char* kReportKinds[] = {"vectors", "streamlines", "contourf", "contour", "profiles"};

DisplayList reportList(int kind, const SampledField& psi, const SampledField& u, const SampledField& v,
                       const ReportPage& page) {
  const CavityFrame cavity;
  switch (kind) {
    case 0:
      return reportVectors(u, v, cavity, page);
    case 1:
      return reportStreamlines(psi, cavity, page);
    case 2:
      return reportContours(psi, {"stream function", true, false}, true, cavity, page);
    case 3:
      return reportContours(u, {"u velocity", true, false}, false, cavity, page);
    default:
      return reportProfiles(u, {"u velocity", true, false}, {0.2F, 0.4F, 0.6F, 0.8F}, cavity, page);
  }
}

Surface reportImage(const DisplayList& list, const ReportPage& page) {
  Surface img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1600, 1200));
  cairo_t* cr = cairo_create(img.get());
  drawReport(cr, list, page, 1600 / page.width);
  cairo_destroy(cr);
  cairo_surface_flush(img.get());
  return img;
}

enum Encoder { RGB, PALETTE, CAIRO };
constexpr const char* kEncoderNames[] = {"RGB", "palette", "Cairo's writer"};

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string encode(cairo_surface_t* img, Encoder encoder) {
  switch (encoder) {
    case RGB:
      return encodeRgbPng(img);
    case PALETTE:
      return encodePalettePng(img);
    case CAIRO:
      break;
  }
  std::string png;
  cairo_surface_write_to_png_stream(img, appendTo, &png);
  return png;
}

// Times the encoding of img alone; its size in bytes is the counter "bytes".
void timeEncoding(benchmark::State& state, cairo_surface_t* img, Encoder encoder, const std::string& label) {
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = encode(img, encoder);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetLabel(label + ", " + kEncoderNames[encoder]);
}

void BM_ReportPicture(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const SampledField psi = flow(n, 0), u = flow(n, 1), v = flow(n, 2);
  const ReportPage page;
  for (auto _ : state) {
    const DisplayList list = reportList(kind, psi, u, v, page);
    const std::string out = encodeRgbPng(reportImage(list, page).get());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::string(kReportKinds[kind]) + " " + std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_ReportPicture)
    ->ArgsProduct({{48, 258}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// The report picture's PNG encoding alone: field size, kind, encoder.
void BM_ReportPng(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const SampledField psi = flow(n, 0), u = flow(n, 1), v = flow(n, 2);
  const ReportPage page;
  const Surface img = reportImage(reportList(kind, psi, u, v, page), page);
  timeEncoding(state, img.get(), static_cast<Encoder>(state.range(2)),
               std::string("report ") + kReportKinds[kind] + " " + std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_ReportPng)
    ->ArgsProduct({{48, 258}, {0, 1, 2, 3, 4}, {RGB, CAIRO}})
    ->Unit(benchmark::kMillisecond);

// The screen's picture of the lid-driven case on n x n nodes (at 258, after 150
// iterations: the picture is as busy as a converged one).
DisplayList screenList(int n, const char* spec) {
  const test::ScratchDir scratch;
  FlowCase c;
  c.MAXNODES = std::max(n, kDefaultCapacity);
  const std::string nodes = std::to_string(n), monitor = std::to_string(n / 2);
  test::loadExample(c, "lid-driven", {{19, nodes}, {21, nodes}, {51, n > 48 ? "150" : "2000"}, {106, monitor},
                                      {108, monitor}});
  test::solve(c);
  PictureOptions screen;
  screen.style = PictureOptions::SCREEN;
  return pictureList(c, *parsePictureSpec(spec), screen, {});
}

constexpr const char* kScreenKinds[] = {"vectors", "streamlines", "contour:U"};

// The screen's picture encoded: field size, kind, target (0: a --plot-style screen file
// of 1100 x 850, antialiased; 1 and 2: the pixel terminals' image at 10 x 20 and 20 x 40
// pixels a cell), encoder. A fixed count of iterations, so that each case solves once.
void BM_ScreenPng(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const char* kind = kScreenKinds[state.range(1)];
  const int target = static_cast<int>(state.range(2));
  const DisplayList list = screenList(n, kind);
  const PixelArea area{kScreenCols, kScreenRows, 10 * target, 20 * target};
  const Surface img = target == 0 ? renderImage(list, 1100, 850, pageStyle(1100, 850)) : pixelImage(list, area);
  const std::string size = std::to_string(cairo_image_surface_get_width(img.get())) + "x" +
                           std::to_string(cairo_image_surface_get_height(img.get()));
  timeEncoding(state, img.get(), static_cast<Encoder>(state.range(3)),
               std::string(target == 0 ? "screen file " : "terminal ") + kind + " " + std::to_string(n) + "x" +
                   std::to_string(n) + " at " + size);
}
BENCHMARK(BM_ScreenPng)
    ->ArgsProduct({{48, 258}, {0, 1, 2}, {0}, {RGB, CAIRO}})
    ->ArgsProduct({{48, 258}, {0, 1, 2}, {1, 2}, {PALETTE, CAIRO}})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
