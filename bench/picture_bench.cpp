// Report-style pictures: the display list drawn from a field, rendered at 1600 x 1200
// and encoded as PNG in memory, for a 48 x 48 field (the grid's capacity) and a
// synthetic 258 x 258 one.
#include <benchmark/benchmark.h>

#include <cmath>

#include "graphics/cairorender.hpp"
#include "graphics/palettepng.hpp"
#include "graphics/reportplots.hpp"
#include "graphics/reportrender.hpp"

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

std::string png(const DisplayList& list, const ReportPage& page) {
  Surface img(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1600, 1200));
  cairo_t* cr = cairo_create(img.get());
  drawReport(cr, list, page, 1600 / page.width);
  cairo_destroy(cr);
  cairo_surface_flush(img.get());
  return encodeRgbPng(img.get());
}

void BM_ReportPicture(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int kind = static_cast<int>(state.range(1));
  const SampledField psi = flow(n, 0), u = flow(n, 1), v = flow(n, 2);
  const CavityFrame cavity;
  const ReportPage page;
  for (auto _ : state) {
    DisplayList list;
    switch (kind) {
      case 0:
        list = reportVectors(u, v, cavity, page);
        break;
      case 1:
        list = reportStreamlines(psi, cavity, page);
        break;
      case 2:
        list = reportContours(psi, {"stream function", true, false}, true, cavity, page);
        break;
      case 3:
        list = reportContours(u, {"u velocity", true, false}, false, cavity, page);
        break;
      default:
        list = reportProfiles(u, {"u velocity", true, false}, {0.2F, 0.4F, 0.6F, 0.8F}, cavity, page);
        break;
    }
    const std::string out = png(list, page);
    benchmark::DoNotOptimize(out.data());
  }
  static const char* names[] = {"vectors", "streamlines", "contourf", "contour", "profiles"};
  state.SetLabel(std::string(names[kind]) + " " + std::to_string(n) + "x" + std::to_string(n));
}
BENCHMARK(BM_ReportPicture)
    ->ArgsProduct({{48, 258}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
