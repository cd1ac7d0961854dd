#include "graphics/reportgraphs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/reportcanvas.hpp"

namespace kav {
namespace {

using namespace report;

// Colours that tell lines apart on white, in print and to most colour-blind eyes.
constexpr unsigned kSeries[] = {0x1F77B4, 0xD62728, 0x2CA02C, 0xFF7F0E, 0x9467BD,
                                0x8C564B, 0xE377C2, 0x7F7F7F, 0xBCBD22, 0x17BECF};
constexpr float kLine = 0.014F;
constexpr float kMark = 0.035F;
constexpr float kLeftMargin = 1.0F, kBottomMargin = 0.85F, kTopMargin = 0.75F;

unsigned seriesColour(size_t k) { return kSeries[k % std::size(kSeries)]; }

struct Range {
  double lo = INFINITY, hi = -INFINITY;
  void add(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  bool empty() const { return lo > hi; }
  // A little room round the data; a single value gets some on each side; none: 0..1.
  Range padded() const {
    if (empty()) return {0, 1};
    if (!(hi > lo)) {
      const double d = lo != 0 ? std::fabs(lo) * 0.1 : 1.0;
      return {lo - d, hi + d};
    }
    const double pad = 0.05 * (hi - lo);
    return {lo - pad, hi + pad};
  }
  // Whole decades round log10 values.
  Range decades() const {
    if (empty()) return {0, 1};
    Range r{std::floor(lo), std::ceil(hi)};
    if (!(r.hi > r.lo)) r.hi = r.lo + 1;
    return r;
  }
};

// UTF-8, two or three bytes each.
constexpr char kSuperscriptDigits[10][4] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                            "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};

// "10" with the power as superscript digits.
std::string powerOfTen(int k) {
  std::string s = "10";
  if (k < 0) s += "\u207B";
  const std::string n = std::to_string(std::abs(k));
  for (char c : n) s += kSuperscriptDigits[c - '0'];
  return s;
}

// The decades of a log10 range, at most about eight of them named.
AxisMarks decadeMarks(const Range& r) {
  const int lo = static_cast<int>(r.lo), hi = static_cast<int>(r.hi);
  const int step = std::max(1, (hi - lo + 7) / 8);
  AxisMarks m;
  for (int k = lo; k <= hi; ++k)
    if ((k - lo) % step == 0) m.emplace_back(k, powerOfTen(k));
  return m;
}

// A polyline through the finite points; a gap where one is not.
void polyline(Canvas& cv, std::span<const float> x, std::span<const float> y, unsigned rgb) {
  const size_t n = std::min(x.size(), y.size());
  for (size_t k = 1; k < n; ++k) {
    if (!std::isfinite(x[k - 1]) || !std::isfinite(y[k - 1]) || !std::isfinite(x[k]) || !std::isfinite(y[k]))
      continue;
    cv.line(cv.px(x[k - 1]), cv.py(y[k - 1]), cv.px(x[k]), cv.py(y[k]), rgb, kLine);
  }
}

void marker(Canvas& cv, float x, float y, unsigned rgb, bool filled) {
  GItem it;
  it.kind = filled ? GItem::DISC : GItem::CIRCLE;
  it.rgb = static_cast<int>(rgb);
  it.width = 0.01F;
  it.x0 = x, it.y0 = y, it.radius = kMark;
  cv.list.push_back(std::move(it));
}

// One entry of a key at (x, y): a line, a marker (open or filled) or both, then the label.
enum KeyMark { kKeyLine = 1, kKeyOpen = 2, kKeyFilled = 4 };
// The width of a key entry with this label, roughly, the space after it included.
float keyEntryWidth(const std::string& label) {
  return 0.38F + 0.6F * kTickText * static_cast<float>(label.size()) + 0.3F;
}
float keyEntry(Canvas& cv, float x, float y, unsigned rgb, int mark, const std::string& label) {
  if (mark & kKeyLine) cv.line(x, y, x + 0.3F, y, rgb, kLine);
  if (mark & (kKeyOpen | kKeyFilled)) marker(cv, x + 0.15F, y, rgb, (mark & kKeyFilled) != 0);
  cv.text(x + 0.38F, y, kTickText, label, 0.0F, 0.5F);
  return keyEntryWidth(label);
}

float keyWidth(const std::vector<std::string>& labels) {
  size_t longest = 0;
  for (const std::string& l : labels) longest = std::max(longest, l.size());
  return 0.38F + 0.6F * kTickText * static_cast<float>(longest) + 0.2F;
}

}  // namespace

void Extent::add(float v) {
  if (!std::isfinite(v)) return;
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

CentreExtents centreExtents(const PlotSeries& u, const PlotSeries& v, std::span<const PlotSeries> uPublished,
                            std::span<const PlotSeries> vPublished) {
  CentreExtents e;
  for (float a : u.y) e.u.add(a);
  for (float a : u.x) e.y.add(a);
  for (float a : v.x) e.x.add(a);
  for (float a : v.y) e.v.add(a);
  for (const PlotSeries& s : uPublished)
    for (float a : s.y) e.u.add(a);
  for (const PlotSeries& s : vPublished)
    for (float a : s.y) e.v.add(a);
  return e;
}

std::vector<LogSeries> logSeries(std::span<const PlotSeries> all) {
  std::vector<LogSeries> out;
  for (const PlotSeries& s : all) {
    LogSeries l{&s, std::vector<float>(s.y.size(), NAN)};
    bool any = false;
    for (size_t k = 0; k < s.y.size(); ++k) {
      if (s.y[k] > 0.0F && std::isfinite(s.y[k])) {
        l.log[k] = std::log10(s.y[k]);
        any = true;
      }
    }
    if (any) out.push_back(std::move(l));
  }
  return out;
}

DisplayList reportResiduals(std::span<const PlotSeries> residuals, const ReportPage& page) {
  Canvas cv(page);
  const std::vector<LogSeries> shown = logSeries(residuals);
  Range xr, yr;
  std::vector<std::string> labels;
  for (const LogSeries& s : shown) {
    for (float x : s.series->x) xr.add(x);
    for (float y : s.log) yr.add(y);
    labels.emplace_back(s.series->label);
  }
  const Range y = yr.decades();
  const double xhi = xr.empty() ? 1.0 : std::max(xr.hi, 1.0);
  cv.place(0, static_cast<float>(xhi), static_cast<float>(y.lo), static_cast<float>(y.hi), false, kLeftMargin,
           0.4F + keyWidth(labels), kBottomMargin, kTopMargin);
  // Faint lines at the decades, so that a value reads off at a glance.
  for (int k = static_cast<int>(y.lo) + 1; k < static_cast<int>(y.hi); ++k)
    cv.line(cv.left(), cv.py(static_cast<float>(k)), cv.right(), cv.py(static_cast<float>(k)), 0xDDDDDD, 0.006F);
  for (size_t k = 0; k < shown.size(); ++k) {
    polyline(cv, shown[k].series->x, shown[k].log, seriesColour(k));
    keyEntry(cv, cv.right() + 0.25F, cv.top() - 0.1F - 0.25F * static_cast<float>(k), seriesColour(k), kKeyLine,
             labels[k]);
  }
  cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
  cv.axes(Canvas::marksOf(roundTicks(0, xhi, 5)), decadeMarks(y), "iteration", "normalised residual");
  cv.heading("Residuals");
  cv.caption(shown.empty() ? "no residual above zero" : "each equation's residual, normalised, at every iteration");
  return std::move(cv.list);
}

DisplayList reportCentreLines(const PlotSeries& u, const PlotSeries& v, std::span<const PlotSeries> uPublished,
                              std::span<const PlotSeries> vPublished, const CentreLineTitles& titles,
                              const ReportPage& page) {
  Canvas cv(page);
  // u(y): u across, y up; v(x): x across, v up.
  const CentreExtents e = centreExtents(u, v, uPublished, vPublished);
  const Range ux{e.u.lo, e.u.hi}, uy{e.y.lo, e.y.hi}, vx{e.x.lo, e.x.hi}, vy{e.v.lo, e.v.hi};
  constexpr unsigned kComputed = 0x222222;
  // The key under the caption, "computed" and then each published set, in as many rows
  // as the page's width needs; the panels below it.
  const std::span<const PlotSeries> named = uPublished.size() >= vPublished.size() ? uPublished : vPublished;
  std::vector<std::string> labels{"computed"};
  for (const PlotSeries& s : named) labels.emplace_back(s.label);
  std::vector<std::pair<float, int>> at;  // each entry's x and row
  for (float x = kLeftMargin; const std::string& l : labels) {
    const int row = at.empty() ? 0 : at.back().second;
    const bool wrap = x > kLeftMargin && x + keyEntryWidth(l) - 0.3F > page.width - 0.2F;
    if (wrap) x = kLeftMargin;
    at.emplace_back(x, wrap ? row + 1 : row);
    x += keyEntryWidth(l);
  }
  const float top = kTopMargin + 0.35F + 0.25F * static_cast<float>(at.back().second);
  auto keyY = [&](size_t k) { return page.height - kTopMargin - 0.1F - 0.25F * static_cast<float>(at[k].second); };
  const float half = page.width / 2;
  auto panel = [&](const Range& xr, const Range& yr, float left, float right, const PlotSeries& computed,
                   std::span<const PlotSeries> published, bool across, const std::string& xt, const std::string& yt) {
    const Range x = xr.padded(), y = yr.padded();
    cv.place(static_cast<float>(x.lo), static_cast<float>(x.hi), static_cast<float>(y.lo), static_cast<float>(y.hi),
             false, left, right, kBottomMargin, top);
    // The zero of the velocity, for the eye.
    if (across && x.lo < 0 && x.hi > 0) cv.line(cv.px(0), cv.bottom(), cv.px(0), cv.top(), 0xBBBBBB, 0.008F);
    if (!across && y.lo < 0 && y.hi > 0) cv.line(cv.left(), cv.py(0), cv.right(), cv.py(0), 0xBBBBBB, 0.008F);
    polyline(cv, across ? computed.y : computed.x, across ? computed.x : computed.y, kComputed);
    // The later (filled) sets first, so that the open circles stay visible over them.
    for (size_t k = published.size(); k-- > 0;) {
      const std::span<const float> a = across ? published[k].y : published[k].x;
      const std::span<const float> b = across ? published[k].x : published[k].y;
      for (size_t p = 0; p < std::min(a.size(), b.size()); ++p)
        if (std::isfinite(a[p]) && std::isfinite(b[p])) marker(cv, cv.px(a[p]), cv.py(b[p]), seriesColour(k + 1), k % 2 == 1);
    }
    cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
    cv.axes(x.lo, x.hi, y.lo, y.hi, xt, yt);
  };
  panel(ux, uy, kLeftMargin, half + 0.25F, u, uPublished, true, titles.u, titles.y);
  panel(vx, vy, half + kLeftMargin, 0.3F, v, vPublished, false, titles.x, titles.v);

  keyEntry(cv, at[0].first, keyY(0), kComputed, kKeyLine, labels[0]);
  for (size_t k = 0; k < named.size(); ++k)
    keyEntry(cv, at[k + 1].first, keyY(k + 1), seriesColour(k + 1), k % 2 == 1 ? kKeyFilled : kKeyOpen, labels[k + 1]);
  cv.heading("Centre lines");
  if (!titles.caption.empty()) cv.caption(titles.caption);
  return std::move(cv.list);
}

DisplayList reportGraph(std::vector<GraphCurve> curves, const std::string& xTitle, const std::string& yTitle,
                        bool logX, const std::string& note, const ReportPage& page) {
  Canvas cv(page);
  auto xOf = [&](double x) { return logX ? std::log10(x) : x; };
  Range xr, yr;
  std::vector<std::string> labels;
  for (GraphCurve& c : curves) {
    std::sort(c.points.begin(), c.points.end());
    for (const auto& [x, y] : c.points) {
      xr.add(xOf(x));
      yr.add(y);
    }
    if (!c.label.empty()) labels.push_back(c.label);
  }
  const Range x = xr.padded();
  const Range y = yr.padded();
  cv.place(static_cast<float>(x.lo), static_cast<float>(x.hi), static_cast<float>(y.lo), static_cast<float>(y.hi),
           false, kLeftMargin, labels.empty() ? 0.5F : 0.4F + keyWidth(labels), kBottomMargin, kTopMargin);
  size_t keyRow = 0;
  for (size_t k = 0; k < curves.size(); ++k) {
    const GraphCurve& c = curves[k];
    for (size_t p = 1; p < c.points.size(); ++p)
      cv.line(cv.px(static_cast<float>(xOf(c.points[p - 1].first))), cv.py(static_cast<float>(c.points[p - 1].second)),
              cv.px(static_cast<float>(xOf(c.points[p].first))), cv.py(static_cast<float>(c.points[p].second)),
              seriesColour(k), kLine);
    for (const auto& [px, py] : c.points)
      marker(cv, cv.px(static_cast<float>(xOf(px))), cv.py(static_cast<float>(py)), seriesColour(k), true);
    if (!c.label.empty())
      keyEntry(cv, cv.right() + 0.25F, cv.top() - 0.1F - 0.25F * static_cast<float>(keyRow++), seriesColour(k),
               kKeyLine | kKeyFilled, c.label);
  }
  cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
  if (logX) {
    AxisMarks marks;
    for (const auto& m : decadeMarks(Range{std::ceil(x.lo), std::floor(x.hi)}))
      if (m.first >= x.lo && m.first <= x.hi) marks.push_back(m);
    const Ticks ty = roundTicks(y.lo, y.hi, 5);
    cv.axes(marks, Canvas::marksOf(ty), xTitle, yTitle + ty.scaleSuffix());
  } else {
    cv.axes(x.lo, x.hi, y.lo, y.hi, xTitle, yTitle);
  }
  cv.heading(yTitle + " against " + xTitle);
  if (!note.empty()) cv.caption(note);
  return std::move(cv.list);
}

namespace {

constexpr unsigned kComputedColour = 0x1F77B4, kExtrapolatedColour = 0x2CA02C, kPublishedColour = 0xD62728;
constexpr unsigned kBandColour = 0xD5EED5;
constexpr size_t kPanelsARow = 3;

// Marks of a logarithmic axis over the log10 range r: the decades when it spans two or
// more, else the 1, 2 and 5 of each decade (every digit when that gives fewer than
// three), named as plain numbers.
AxisMarks logMarks(const Range& r) {
  if (r.hi - r.lo >= 2) return decadeMarks(Range{std::ceil(r.lo), std::floor(r.hi)});
  AxisMarks m;
  for (const std::vector<int>& digits : {std::vector<int>{1, 2, 5}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
    m.clear();
    for (int k = static_cast<int>(std::floor(r.lo)); k <= static_cast<int>(std::ceil(r.hi)); ++k) {
      for (int d : digits) {
        const double v = d * std::pow(10.0, k);
        if (std::log10(v) < r.lo || std::log10(v) > r.hi) continue;
        char label[32];
        std::snprintf(label, sizeof label, "%g", v);
        m.emplace_back(std::log10(v), label);
      }
    }
    if (m.size() >= 3) break;
  }
  return m;
}

// A dashed horizontal line across the box.
void dashed(Canvas& cv, float y, unsigned rgb) {
  constexpr float kDash = 0.08F;
  for (float x = cv.left(); x < cv.right(); x += 2 * kDash)
    cv.line(x, y, std::min(x + kDash, cv.right()), y, rgb, kLine);
}

}  // namespace

ReportPage convergencePage(size_t panels) {
  if (panels <= 1) return ReportPage{};
  const size_t rows = (panels + kPanelsARow - 1) / kPanelsARow;
  return ReportPage{8.0F, 1.0F + 2.4F * static_cast<float>(rows)};
}

DisplayList reportConvergence(const std::vector<ConvergencePanel>& panels, const std::string& heading,
                              const ReportPage& page) {
  Canvas cv(page);
  const bool alone = panels.size() == 1;
  const size_t across = alone ? 1 : kPanelsARow;
  const float top = alone ? kTopMargin + 0.45F : 0.95F;  // the heading, caption and key above the panels
  const float width = page.width / static_cast<float>(across);
  const float height = alone ? page.height - top : 2.4F;
  for (size_t k = 0; k < panels.size(); ++k) {
    const ConvergencePanel& p = panels[k];
    const float x0 = width * static_cast<float>(k % across);
    const float y1 = page.height - top - height * static_cast<float>(k / across);
    Range xr, yr;
    for (const auto& [h, v] : p.points) {
      if (h > 0) xr.add(std::log10(h));
      yr.add(v);
    }
    if (p.extrapolated) {
      yr.add(*p.extrapolated - p.band.value_or(0));
      yr.add(*p.extrapolated + p.band.value_or(0));
    }
    if (p.published) yr.add(*p.published);
    const Range x = xr.empty() ? Range{-1, 0} : Range{xr.lo - 0.08 * std::max(xr.hi - xr.lo, 0.5),
                                                      xr.hi + 0.08 * std::max(xr.hi - xr.lo, 0.5)};
    const Range y = yr.padded();
    const float left = alone ? kLeftMargin : 0.8F, bottom = alone ? kBottomMargin : 0.6F;
    cv.place(static_cast<float>(x.lo), static_cast<float>(x.hi), static_cast<float>(y.lo), static_cast<float>(y.hi),
             false, x0 + left, page.width - x0 - width + 0.15F, y1 - height + bottom, page.height - y1 + 0.3F);
    if (p.extrapolated && p.band && *p.band > 0)
      cv.rect(cv.left(), cv.py(static_cast<float>(*p.extrapolated - *p.band)), cv.right(),
              cv.py(static_cast<float>(*p.extrapolated + *p.band)), kBandColour);
    if (p.published)
      cv.line(cv.left(), cv.py(static_cast<float>(*p.published)), cv.right(), cv.py(static_cast<float>(*p.published)),
              kPublishedColour, kLine);
    if (p.extrapolated) dashed(cv, cv.py(static_cast<float>(*p.extrapolated)), kExtrapolatedColour);
    std::vector<std::pair<double, double>> points = p.points;
    std::sort(points.begin(), points.end());
    for (size_t j = 0; j < points.size(); ++j) {
      const float px = cv.px(static_cast<float>(std::log10(points[j].first)));
      const float py = cv.py(static_cast<float>(points[j].second));
      if (j > 0)
        cv.line(cv.px(static_cast<float>(std::log10(points[j - 1].first))), cv.py(static_cast<float>(points[j - 1].second)),
                px, py, kComputedColour, kLine);
      marker(cv, px, py, kComputedColour, true);
    }
    cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
    const Ticks ty = roundTicks(y.lo, y.hi, alone ? 5 : 4);
    cv.axes(logMarks(x), Canvas::marksOf(ty), alone ? "grid spacing h" : "h", alone ? p.title + ty.scaleSuffix() : ty.scaleSuffix());
    if (alone) {
      cv.caption(p.note);
    } else {
      const std::string over = p.note.empty() ? p.title : p.title + ", " + p.note;
      cv.text((cv.left() + cv.right()) / 2, cv.top() + 0.08F, kTickText, over, 0.5F, 0.0F);
    }
  }
  cv.heading(heading);
  float kx = kLeftMargin;
  const float ky = page.height - kTopMargin + (alone ? -0.05F : 0.1F);
  kx += keyEntry(cv, kx, ky, kComputedColour, kKeyLine | kKeyFilled, "computed");
  kx += keyEntry(cv, kx, ky, kExtrapolatedColour, kKeyLine, "extrapolated, the band its GCI");
  keyEntry(cv, kx, ky, kPublishedColour, kKeyLine, "published");
  return std::move(cv.list);
}

}  // namespace kav
