#include "app/sweepplot.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "graphics/cairorender.hpp"
#include "graphics/plotdev.hpp"
#include "views/plotframe.hpp"

namespace kav {
namespace {

constexpr float kBoxW = 8.0F;
constexpr float kBoxH = 5.0F;
constexpr float kTextHeight = 0.18F;
constexpr int kCurveColours[] = {14, 10, 12, 11, 13, 9, 6, 2, 3, 4, 5, 1};

struct Curve {
  std::string label;
  std::vector<std::pair<double, double>> points;
};

void text(float x, float y, std::string_view t, float angle = 0) {
  GTEXT(x, y, kTextHeight, t, angle, static_cast<int>(t.size()));
}

float textWidth(std::string_view t) {
  float w = 0;
  GTEXTW(w, t);
  return w * kTextHeight;
}

// A range with room in it: a single value gets one on each side.
void widen(double& lo, double& hi) {
  if (hi > lo) return;
  const double d = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
  lo -= d;
  hi += d;
}

}  // namespace

SweepPlotRequest parseSweepPlot(std::string_view arg) {
  const size_t colon = arg.find(':');
  const size_t eq = arg.find('=');
  if (colon == std::string_view::npos || eq == std::string_view::npos || colon == 0 || eq < colon + 2 ||
      eq + 1 >= arg.size())
    throw std::invalid_argument("--plot needs Y:X=FILE, Y a column of the table and X a swept name, not " +
                                std::string(arg));
  SweepPlotRequest r{std::string(arg.substr(0, colon)), std::string(arg.substr(colon + 1, eq - colon - 1)),
                     std::string(arg.substr(eq + 1))};
  for (char& c : r.x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!knownPictureType(r.file))
    throw std::invalid_argument("--plot: the file must end in .png, .svg or .pdf, not " + r.file);
  return r;
}

void writeSweepPlot(const SweepTable& table, int sweptCount, const SweepPlotRequest& request) {
  const int ix = tableColumn(table, request.x);
  const int iy = tableColumn(table, request.y);
  if (ix < 0 || ix >= sweptCount) throw std::invalid_argument("--plot: " + request.x + " is not a swept name");
  if (iy < 0) throw std::invalid_argument("--plot: the table has no column " + request.y);

  // A solve that did not converge has no result to show: it is left out, and said so.
  const int status = tableColumn(table, "status");
  int leftOut = 0;
  std::map<std::string, Curve> byOthers;  // the table's order is the values' order
  std::vector<std::string> order;
  for (const auto& row : table.rows) {
    std::string label;
    for (int k = 0; k < sweptCount; ++k)
      if (k != ix) label += (label.empty() ? "" : ", ") + table.header[static_cast<size_t>(k)] + "=" + row[static_cast<size_t>(k)];
    if (!byOthers.count(label)) order.push_back(label);
    Curve& c = byOthers[label];
    c.label = label;
    const std::optional<double> x = sweepNumber(row[static_cast<size_t>(ix)]);
    const std::optional<double> y = sweepNumber(row[static_cast<size_t>(iy)]);
    if (status >= 0 && row[static_cast<size_t>(status)] != "converged") {
      ++leftOut;
    } else if (x && y) {
      c.points.emplace_back(*x, *y);
    }
  }

  double xmin = INFINITY, xmax = -INFINITY, ymin = INFINITY, ymax = -INFINITY;
  for (const auto& [label, c] : byOthers) {
    for (const auto& [x, y] : c.points) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  if (!std::isfinite(xmin))
    throw std::invalid_argument("--plot: no converged case has a value of " + request.y + " yet");
  const bool logX = xmin > 0 && xmax >= 100 * xmin;
  auto xOf = [&](double x) { return logX ? std::log10(x) : x; };
  double x0 = xOf(xmin), x1 = xOf(xmax);
  widen(x0, x1);
  widen(ymin, ymax);
  const double pad = 0.05 * (ymax - ymin);
  ymin -= pad;
  ymax += pad;

  GSTART(0, 1, 0);
  GPEN(1.3F, 1.6F, -3);
  GCOLOR(ICOLFR);
  AXES(0, 0, static_cast<float>(x0), static_cast<float>(ymin), static_cast<float>(x1), static_cast<float>(ymax), kBoxW,
       kBoxH, true);
  const std::string xLabel = logX ? "log10 " + request.x : request.x;
  text(kBoxW / 2 - textWidth(xLabel) / 2, -1.45F, xLabel);
  text(-1.15F, kBoxH / 2 - textWidth(request.y) / 2, request.y, 90);
  GCOLOR(ICOLTL);
  const std::string title = request.y + " against " + request.x;
  text(kBoxW / 2 - textWidth(title) / 2, kBoxH + 1.3F, title);
  if (leftOut > 0) {
    const std::string note = std::to_string(leftOut) + (leftOut > 1 ? " cases" : " case") + " left out: not converged";
    text(kBoxW - textWidth(note), -1.45F, note);
  }

  auto px = [&](double x) { return static_cast<float>((xOf(x) - x0) / (x1 - x0)) * kBoxW; };
  auto py = [&](double y) { return static_cast<float>((y - ymin) / (ymax - ymin)) * kBoxH; };
  const size_t perRow = order.size() <= 4 ? 1 : 3;
  for (size_t k = 0; k < order.size(); ++k) {
    Curve& c = byOthers[order[k]];
    std::sort(c.points.begin(), c.points.end());
    GCOLOR(kCurveColours[k % std::size(kCurveColours)]);
    for (size_t p = 0; p < c.points.size(); ++p) {
      GPEN(px(c.points[p].first), py(c.points[p].second), p == 0 ? 3 : 2);
    }
    for (const auto& [x, y] : c.points) GCIRCLE(px(x), py(y), -0.05F);
    if (!c.label.empty()) {
      // The key above the box, in rows of perRow.
      const float lx = static_cast<float>(k % perRow) * (kBoxW / static_cast<float>(perRow));
      const float ly = kBoxH + 0.9F - static_cast<float>(k / perRow) * 0.28F;
      GPEN(lx, ly + 0.08F, 3);
      GPEN(lx + 0.4F, ly + 0.08F, 2);
      text(lx + 0.5F, ly, c.label);
    }
  }
  const DisplayList list = plotDevice().list;
  GPEN(0, 0, 999);
  writePictureFile(list, request.file);
}

}  // namespace kav
