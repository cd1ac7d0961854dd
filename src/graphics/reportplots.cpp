#include "graphics/reportplots.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "graphics/colormap.hpp"
#include "graphics/contourgeom.hpp"
#include "graphics/reportcanvas.hpp"
#include "graphics/ticks.hpp"

namespace kav {
namespace {

using namespace report;

constexpr float kLeft = 1.0F, kBottom = 0.85F, kTop = 0.75F, kRightBar = 1.45F, kRightPlain = 0.5F;

// The levels of eddies turning the other way, orders of magnitude weaker than the main
// vortex: falling by half decades from their extreme `other` to a hundredth of it
// (below, the lines hug the walls), none in the noise of single precision.
std::vector<float> eddyLevels(float main, float other) {
  std::vector<float> levels;
  if (!(std::fabs(other) > 1e-5F * std::fabs(main))) return levels;
  for (int k = 0; k <= 4; ++k) {
    const float c = other * (k == 0 ? 0.9F : std::pow(10.0F, -0.5F * static_cast<float>(k)));
    if (std::fabs(c) > 2e-6F * std::fabs(main)) levels.push_back(c);
  }
  return levels;
}

std::string yName(const CavityFrame& c) { return (c.axisym ? "r (" : "y (") + c.unit + ")"; }
std::string xName(const CavityFrame& c) { return "x (" + c.unit + ")"; }

void cavityBox(Canvas& cv, const CavityFrame& c, float right) {
  cv.place(0, c.LBOX, 0, c.HBOX, true, kLeft, right, kBottom, kTop);
}

void cavityAxes(Canvas& cv, const CavityFrame& c) {
  cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
  cv.axes(0, c.LBOX, 0, c.HBOX, xName(c), yName(c));
}

// The 1st and 99th percentiles of the finite values.
void percentiles(const SampledField& f, float& lo, float& hi) {
  std::vector<float> v;
  for (float x : f.v)
    if (std::isfinite(x)) v.push_back(x);
  lo = hi = 0;
  if (v.empty()) return;
  auto at = [&](double p) {
    auto it = v.begin() + static_cast<long>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), it, v.end());
    return *it;
  };
  lo = at(0.01);
  hi = at(0.99);
}

void extremes(const SampledField& f, float& lo, float& hi) {
  lo = hi = 0;
  bool first = true;
  for (float v : f.v) {
    if (!std::isfinite(v)) continue;
    if (first) lo = hi = v, first = false;
    lo = std::min(lo, v), hi = std::max(hi, v);
  }
}

// The weaker side of zero, when the round steps of the whole range leave it fewer than
// three levels, takes the eddies' levels instead; returns its extreme then (0 when the
// side keeps the common steps, or holds only rounding).
float weakSideLevels(std::vector<double>& levels, float lo, float hi) {
  const float weak = -lo < hi ? lo : hi;
  auto onWeakSide = [&](double v) { return weak < 0 ? v < 0 : v > 0; };
  if (std::count_if(levels.begin(), levels.end(), onWeakSide) >= 3) return 0;
  const std::vector<float> own = eddyLevels(weak == lo ? hi : lo, weak);
  if (own.empty()) return 0;
  std::erase_if(levels, onWeakSide);
  levels.insert(levels.end(), own.begin(), own.end());
  std::sort(levels.begin(), levels.end());
  return weak;
}

std::string capitalised(std::string s) {
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

}  // namespace

DisplayList reportContours(const SampledField& f, const Quantity& q, bool filled, const CavityFrame& cavity,
                           const ReportPage& page) {
  Canvas cv(page);
  cavityBox(cv, cavity, kRightBar);
  float lo = 0, hi = 0;
  extremes(f, lo, hi);
  if (q.clipped) percentiles(f, lo, hi);
  const double amax = std::max(std::fabs(lo), std::fabs(hi));
  // Colours for lines stop short of the map's palest end, which vanishes on white.
  const double reach = filled ? 1.0 : 0.88;
  auto colourOf = [&](double v) {
    if (q.signed_ && !filled) {
      // Lines keep clear of the map's white middle; the zero line is grey.
      const double d = amax > 0 ? v / amax : 0;
      if (std::fabs(d) < 1e-6) return 0x707070U;
      return divergingColour(0.5 + 0.5 * std::copysign(0.35 + 0.65 * std::fabs(d), d));
    }
    if (q.signed_) return divergingColour(amax > 0 ? 0.5 + v / (2 * amax) : 0.5);
    return sequentialColour(hi > lo ? reach * (v - lo) / (hi - lo) : 0.5);
  };
  std::vector<double> levels;
  for (double v : roundTicks(lo, hi, 16).values)
    if (v > lo && v < hi) levels.push_back(v);
  const float weak = q.eachSign && lo < 0 && hi > 0 ? weakSideLevels(levels, lo, hi) : 0;
  std::vector<double> edges{lo};
  edges.insert(edges.end(), levels.begin(), levels.end());
  edges.push_back(hi);

  // Transformed to the page once, then each fill painted over the one below: no seams.
  SampledField pf = f;
  for (float& x : pf.x) x = cv.px(x);
  for (float& y : pf.y) y = cv.py(y);
  if (filled) {
    cv.rect(cv.left(), cv.bottom(), cv.right(), cv.top(), colourOf((edges[0] + edges[1]) / 2));
    for (size_t k = 1; k + 1 < edges.size(); ++k) {
      std::vector<float> xy;
      std::vector<int> rings;
      superlevelRings(pf, static_cast<float>(edges[k]), xy, rings);
      cv.fill(std::move(xy), std::move(rings), colourOf((edges[k] + edges[k + 1]) / 2));
    }
  }
  for (double c : levels) {
    std::vector<float> seg;
    levelSegments(pf, static_cast<float>(c), seg);
    for (size_t k = 0; k + 3 < seg.size(); k += 4) {
      if (filled) {
        cv.line(seg[k], seg[k + 1], seg[k + 2], seg[k + 3], 0x303030, 0.004F);
      } else {
        cv.line(seg[k], seg[k + 1], seg[k + 2], seg[k + 3], colourOf(c), 0.014F);
      }
    }
  }
  cavityAxes(cv, cavity);
  cv.colourBar(edges, colourOf, q.name);
  cv.heading(capitalised(q.name) + (filled ? ", filled contours" : ", contours"));
  if (!(hi > lo)) {
    cv.caption("the same value everywhere");
  } else if (q.clipped) {
    cv.caption("levels over the 1st to 99th percentile of the values; beyond them the end colours");
  } else if (weak != 0) {
    char buf[120];
    std::snprintf(buf, sizeof buf, "the other sign to %.3g in half decades", static_cast<double>(weak));
    cv.caption(buf);
  }
  return std::move(cv.list);
}

DisplayList reportStreamlines(const SampledField& psi, const CavityFrame& cavity, const ReportPage& page) {
  Canvas cv(page);
  cavityBox(cv, cavity, kRightPlain);
  float lo = 0, hi = 0;
  extremes(psi, lo, hi);
  const float main = std::fabs(lo) > std::fabs(hi) ? lo : hi;  // the primary vortex's extreme
  const float other = main == lo ? hi : lo;
  std::vector<float> primary;
  for (int k = 1; k <= 9; ++k) primary.push_back(main * static_cast<float>(k) / 10.0F);
  primary.push_back(main * 0.97F);
  primary.push_back(main * 0.01F);
  const std::vector<float> secondary = eddyLevels(main, other);
  SampledField pf = psi;
  for (float& x : pf.x) x = cv.px(x);
  for (float& y : pf.y) y = cv.py(y);
  auto draw = [&](const std::vector<float>& levels, unsigned rgb) {
    for (float c : levels) {
      std::vector<float> seg;
      levelSegments(pf, c, seg);
      for (size_t k = 0; k + 3 < seg.size(); k += 4) cv.line(seg[k], seg[k + 1], seg[k + 2], seg[k + 3], rgb, 0.011F);
    }
  };
  if (main != 0) {
    draw(primary, 0x2166AC);
    draw(secondary, 0xB2182B);
  }
  cavityAxes(cv, cavity);
  cv.heading("Streamlines");
  char buf[160];
  if (secondary.empty()) {
    std::snprintf(buf, sizeof buf, "main vortex, \u03C8 from 0 to %.3g; no eddy turning the other way",
                  static_cast<double>(main));
  } else {
    std::snprintf(buf, sizeof buf, "blue: main vortex, \u03C8 from 0 to %.3g;  red: eddies turning the other way, to %.3g",
                  static_cast<double>(main), static_cast<double>(other));
  }
  cv.caption(main != 0 ? buf : "no flow");
  return std::move(cv.list);
}

DisplayList reportVectors(const SampledField& u, const SampledField& v, const CavityFrame& cavity,
                          const ReportPage& page) {
  Canvas cv(page);
  cavityBox(cv, cavity, kRightBar);
  const float longer = std::max(cavity.LBOX, cavity.HBOX);
  const int finest = std::max(std::max(u.nx, u.ny), std::max(v.nx, v.ny)) - 2;
  const int along = std::clamp(finest, 2, 22);
  const float gap = longer / static_cast<float>(along);
  const int nx = std::max(1, static_cast<int>(std::lround(cavity.LBOX / gap)));
  const int ny = std::max(1, static_cast<int>(std::lround(cavity.HBOX / gap)));
  struct Arrow {
    float x, y, u, v, q;
  };
  std::vector<Arrow> arrows;
  float qmax = 0;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const float x = (static_cast<float>(i) + 0.5F) * cavity.LBOX / static_cast<float>(nx);
      const float y = (static_cast<float>(j) + 0.5F) * cavity.HBOX / static_cast<float>(ny);
      const float a = u.interpolate(x, y), b = v.interpolate(x, y);
      const float q = std::hypot(a, b);
      if (!std::isfinite(q)) continue;
      arrows.push_back({x, y, a, b, q});
      qmax = std::max(qmax, q);
    }
  }
  auto colourOf = [&](double s) { return sequentialColour(qmax > 0 ? 0.9 * s / qmax : 0.0); };
  // A lid or a jet would leave every other arrow a dot: lengths go with the speed up
  // to that of the fastest tenth of the arrows, which get the longest; the colour
  // tells every speed.
  std::vector<float> speeds;
  for (const Arrow& a : arrows) speeds.push_back(a.q);
  float qref = qmax;
  if (!speeds.empty()) {
    auto nth = speeds.begin() + static_cast<long>(0.9 * static_cast<double>(speeds.size() - 1));
    std::nth_element(speeds.begin(), nth, speeds.end());
    qref = std::max(*nth, 0.25F * qmax);
  }
  const float cell = std::min(cv.px(gap) - cv.px(0), cv.py(gap) - cv.py(0));
  const float longest = 0.9F * cell;  // page inches
  constexpr float kHead = 0.06F, kHalf = 0.024F;
  for (const Arrow& a : arrows) {
    if (qmax <= 0 || a.q <= 0) continue;
    const float len = longest * std::min(a.q / qref, 1.0F);
    const float ex = a.u / a.q, ey = a.v / a.q;  // on the page: one scale both ways
    const float x0 = cv.px(a.x) - 0.5F * len * ex, y0 = cv.py(a.y) - 0.5F * len * ey;
    const float x1 = x0 + len * ex, y1 = y0 + len * ey;
    const unsigned rgb = colourOf(a.q);
    if (len > 1.3F * kHead) {
      const float bx = x1 - kHead * ex, by = y1 - kHead * ey;
      cv.line(x0, y0, bx, by, rgb, 0.011F);
      cv.fill({x1, y1, bx - kHalf * ey, by + kHalf * ex, bx + kHalf * ey, by - kHalf * ex}, {3}, rgb);
    } else {
      cv.line(x0, y0, x1, y1, rgb, 0.011F);
    }
  }
  cavityAxes(cv, cavity);
  std::vector<double> edges;
  for (int k = 0; k <= 32; ++k) edges.push_back(qmax * k / 32.0);
  cv.colourBar(edges, colourOf, "speed (" + cavity.unit + "/s)");
  cv.heading("Velocity vectors");
  return std::move(cv.list);
}

DisplayList reportSketch(const SketchInput& s, const CavityFrame& cavity, const ReportPage& page) {
  Canvas cv(page);
  cv.place(0, cavity.LBOX, 0, cavity.HBOX, true, kLeft + 0.3F, kRightPlain + 0.3F, kBottom + 0.2F, kTop + 0.3F);
  for (float x : s.x) cv.line(cv.px(x), cv.bottom(), cv.px(x), cv.top(), 0xBBBBBB, 0.005F);
  for (float y : s.y) cv.line(cv.left(), cv.py(y), cv.right(), cv.py(y), 0xBBBBBB, 0.005F);
  // A moving wall is a dark strip: the lid's above the cavity, the others' inside it.
  constexpr float kStrip = 0.06F;
  if (s.northMoves) cv.rect(cv.left(), cv.top(), cv.right(), cv.top() + kStrip, 0x555555);
  if (s.southMoves) cv.rect(cv.left(), cv.bottom(), cv.right(), cv.bottom() + kStrip, 0x555555);
  if (s.westMoves) cv.rect(cv.left(), cv.bottom(), cv.left() + kStrip, cv.top(), 0x555555);
  if (s.eastMoves) cv.rect(cv.right() - kStrip, cv.bottom(), cv.right(), cv.top(), 0x555555);
  cavityAxes(cv, cavity);
  const float mid = (cv.left() + cv.right()) / 2, middle = (cv.bottom() + cv.top()) / 2;
  if (!s.north.empty()) cv.text(mid, cv.top() + 0.14F, kTickText, s.north, 0.5F, 0.0F);
  if (!s.east.empty()) cv.text(cv.right() + 0.12F, middle, kTickText, s.east, 0.5F, 1.0F, 90.0F);
  if (!s.west.empty()) cv.text(cv.left() + 0.1F, middle, kTickText, s.west, 0.5F, 1.0F, 90.0F);
  if (!s.south.empty()) cv.text(mid, cv.bottom() + 0.1F, kTickText, s.south, 0.5F, 0.0F);
  if (s.gravityX != 0.0F || s.gravityY != -1.0F) {
    // Half an inch along gravity in the upper right, "g" behind its tail.
    constexpr float kArrow = 0.5F, kHead = 0.1F, kHalf = 0.04F;
    const float gx = s.gravityX, gy = s.gravityY;  // on the page, y up as in the cavity
    const float cx = cv.left() + 0.8F * (cv.right() - cv.left()), cy = cv.bottom() + 0.75F * (cv.top() - cv.bottom());
    const float x0 = cx - kArrow / 2 * gx, y0 = cy - kArrow / 2 * gy, x1 = cx + kArrow / 2 * gx, y1 = cy + kArrow / 2 * gy;
    const float bx = x1 - kHead * gx, by = y1 - kHead * gy;
    cv.line(x0, y0, bx, by, 0x222222, 0.014F);
    cv.fill({x1, y1, bx - kHalf * gy, by + kHalf * gx, bx + kHalf * gy, by - kHalf * gx}, {3}, 0x222222);
    cv.text(x0 - 0.12F * gx, y0 - 0.12F * gy, kTickText, "g", 0.5F, 0.5F);
  }
  auto marker = [&](float x, float y, const std::string& name) {
    GItem d;
    d.kind = GItem::DISC;
    d.rgb = 0xB2182B;
    d.x0 = cv.px(x), d.y0 = cv.py(y), d.radius = 0.03F;
    cv.list.push_back(std::move(d));
    cv.text(cv.px(x) + 0.07F, cv.py(y), kTickText, name, 0.0F, 0.5F, 0.0F, 0xB2182B);
  };
  marker(s.monitorX, s.monitorY, "monitor");
  marker(s.pressureX, s.pressureY, "fixed pressure");
  cv.heading(cavity.axisym ? "Problem: an axisymmetric cavity" : "Problem: a rectangular cavity");
  cv.caption(s.values);
  return std::move(cv.list);
}

DisplayList reportProfiles(const SampledField& f, const Quantity& q, const std::vector<float>& stations,
                           const CavityFrame& cavity, const ReportPage& page) {
  Canvas cv(page);
  std::vector<std::vector<float>> curves;
  float lo = 0, hi = 0;  // the zero line always shows
  for (float x : stations) {
    curves.push_back(f.column(x));
    for (float val : curves.back())
      if (std::isfinite(val)) lo = std::min(lo, val), hi = std::max(hi, val);
  }
  if (hi <= lo) hi = lo + 1;
  const float pad = 0.05F * (hi - lo);
  const float vlo = lo - pad, vhi = hi + pad;
  cv.place(vlo, vhi, 0, cavity.HBOX, false, kLeft, 1.9F, kBottom, kTop);
  if (cv.right() - cv.left() > 1.3F * (cv.top() - cv.bottom()))
    cv.place(vlo, vhi, 0, cavity.HBOX, false, kLeft, page.width - kLeft - 1.3F * (page.height - kBottom - kTop),
             kBottom, kTop);
  cv.line(cv.px(0), cv.bottom(), cv.px(0), cv.top(), kGrey, 0.008F);
  const float keyX = cv.right() + 0.25F;
  // Every station with the same number of decimals, as few as show them all.
  int decimals = 0;
  for (float x : stations) {
    while (decimals < 4 && std::fabs(std::round(x * std::pow(10.0, decimals)) - x * std::pow(10.0, decimals)) >
                               1e-3 * std::pow(10.0, decimals) * std::max(1.0F, std::fabs(x)))
      ++decimals;
  }
  for (size_t k = 0; k < curves.size(); ++k) {
    const unsigned rgb = sequentialColour(curves.size() > 1 ? 0.85 * static_cast<double>(k) / (curves.size() - 1) : 0.3);
    const std::vector<float>& c = curves[k];
    for (size_t j = 1; j < c.size(); ++j) {
      if (!std::isfinite(c[j - 1]) || !std::isfinite(c[j])) continue;
      cv.line(cv.px(c[j - 1]), cv.py(f.y[j - 1]), cv.px(c[j]), cv.py(f.y[j]), rgb, 0.016F);
    }
    const float ky = cv.top() - 0.1F - 0.25F * static_cast<float>(k);
    cv.line(keyX, ky, keyX + 0.3F, ky, rgb, 0.016F);
    char buf[64];
    std::snprintf(buf, sizeof buf, "x = %.*f %s", decimals, static_cast<double>(stations[k]), cavity.unit.c_str());
    cv.text(keyX + 0.38F, ky, kTickText, buf, 0.0F, 0.5F);
  }
  cv.frame(cv.left(), cv.bottom(), cv.right(), cv.top());
  cv.axes(vlo, vhi, 0, cavity.HBOX, q.name, yName(cavity));
  cv.heading(capitalised(q.name) + " profiles");
  return std::move(cv.list);
}

}  // namespace kav
