#include "views/sumdata.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "common/numform.hpp"
#include "graphics/plotdev.hpp"
#include "views/bar.hpp"
#include "views/plotframe.hpp"
#include "views/wallnames.hpp"

namespace kav {
namespace {

constexpr float kWidth = 8.0F;   // the cavity as drawn
constexpr float kHeight = 5.0F;
constexpr float kTextHeight = 0.2F;  // also the gap between an edge or marker and its label
constexpr float kLid = 0.075F;
constexpr float kWall = 0.025F;
constexpr float kMarker = 0.035F;
constexpr int kDensity = 25;
constexpr int kValueLine = 35;

float textWidth(std::string_view text) {
  float w = 0;
  GTEXTW(w, text);
  return w * kTextHeight;
}

void label(GDevice& dev, float x, float y, std::string_view text) {
  GTEXT(dev, x, y, kTextHeight, text, 0, static_cast<int>(text.size()));
}

// A node as a filled disc with its name centred under it.
void marker(GDevice& dev, float x, float y, std::string_view name) {
  GCIRCLE(dev, x, y, -kMarker);
  label(dev, x - textWidth(name) / 2, y - kMarker - kTextHeight, name);
}

// The way a wall along x moves, at the left end when towards -x, else ending at the
// right one; nothing for a wall at rest.
void alongX(GDevice& dev, float velocity, float y) {
  if (velocity < 0) {
    label(dev, 0, y, "<-- Moving");
  } else if (velocity > 0) {
    label(dev, kWidth - textWidth("Moving -->"), y, "Moving -->");
  }
}

std::string_view alongYName(float velocity) { return velocity > 0 ? "Up" : "Down"; }

// Gravity turned from -y: an arrow its way in the cavity's upper right, "g" at its tail.
void gravityArrow(GDevice& dev, float gx, float gy) {
  constexpr float kLength = 0.8F, kHead = 0.2F, kSpread = 0.4F;  // the head's sides, radians off the shaft
  const float x0 = 0.8F * kWidth - kLength / 2 * gx, y0 = 0.7F * kHeight - kLength / 2 * gy;
  const float x1 = x0 + kLength * gx, y1 = y0 + kLength * gy;
  GPEN(dev, x0, y0, 3);
  GPEN(dev, x1, y1, 2);
  for (float side : {kSpread, -kSpread}) {
    const float c = std::cos(side), s = std::sin(side);
    GPEN(dev, x1 - kHead * (c * gx - s * gy), y1 - kHead * (s * gx + c * gy), 2);
    GPEN(dev, x1, y1, 3);
  }
  label(dev, x0 - 1.5F * kTextHeight * gx - textWidth("g") / 2, y0 - 1.5F * kTextHeight * gy - kTextHeight / 2, "g");
}

// Label, value in exponent form 8 wide with two decimals, unit: 35 characters. A
// negative value takes one more column for its sign rather than fill with asterisks.
std::string valueLine(std::string_view name, float value, std::string_view unit) {
  std::string s(name);
  s += formE0(value, value < 0 ? 9 : 8, 2);
  s += unit;
  s.resize(kValueLine, ' ');
  return s;
}

}  // namespace

void SUMDATA(GDevice& dev, const CaseView& C) {
  const Line& XNODE = C.XNODE;
  const Line& YNODE = C.YNODE;
  const int NPTX = C.NPTX, NPTY = C.NPTY;
  // The walls lie halfway between the outer nodes and their neighbours.
  const float x0 = (XNODE(1) + XNODE(2)) / 2, x1 = (XNODE(NPTX) + XNODE(NPTX - 1)) / 2;
  const float y0 = (YNODE(1) + YNODE(2)) / 2, y1 = (YNODE(NPTY) + YNODE(NPTY - 1)) / 2;
  auto sx = [&](float x) { return (x - x0) * kWidth / (x1 - x0); };
  auto sy = [&](float y) { return (y - y0) * kHeight / (y1 - y0); };

  GSTART(dev, 0, 1, 0);
  int NROWS = 0;
  SYSINFO(NROWS);
  GPEN(dev, 1.5F, 2.25F, -3);

  GCOLOR(dev, ICOLGR);
  for (int J = 2; J <= NPTY - 1; ++J) {
    GPEN(dev, 0, sy(YNODE(J)), 3);
    GPEN(dev, kWidth, sy(YNODE(J)), 2);
  }
  for (int I = 2; I <= NPTX - 1; ++I) {
    GPEN(dev, sx(XNODE(I)), 0, 3);
    GPEN(dev, sx(XNODE(I)), kHeight, 2);
  }

  // The frame leaves the top side to the lid.
  GCOLOR(dev, ICOLFR);
  GPEN(dev, 0, kHeight, 3);
  GPEN(dev, 0, 0, 2);
  GPEN(dev, kWidth, 0, 2);
  GPEN(dev, kWidth, kHeight, 2);

  // A moving wall is drawn as thick as the lid. Each wall's label says its heat; one
  // that moves says which way beside it.
  const Walls& W = C.WALLS;
  auto thickness = [](const Wall& w) { return w.velocity != 0.0F ? kLid : kWall; };
  const float tn = thickness(W.north), ts = thickness(W.south), tw = thickness(W.west), te = thickness(W.east);
  BAR(dev, 0, kHeight, 0, tn, kWidth, tn, kHatchDiagonal, kDensity);
  const float top = kHeight + kTextHeight;
  label(dev, kWidth / 2, top, wallHeatName(W, W.north));
  alongX(dev, W.north.velocity, top);

  BAR(dev, 0, 0, 0, ts, kWidth, ts, kHatchDiagonal, kDensity);
  label(dev, kWidth / 2, -kTextHeight, wallHeatName(W, W.south));
  alongX(dev, W.south.velocity, -kTextHeight);

  // The side strips are too short to be hatched.
  BAR(dev, kWidth, 0, 0, kHeight, te, kHeight, kHatchDiagonal, kDensity);
  BAR(dev, -tw, 0, 0, kHeight, tw, kHeight, kHatchDiagonal, kDensity);
  const float mid = (kHeight - kTextHeight) / 2;
  const std::string_view west = wallHeatName(W, W.west);
  label(dev, -tw - kTextHeight - textWidth(west), mid, west);
  label(dev, kWidth + te + kTextHeight, mid, wallHeatName(W, W.east));
  // A moving side wall's way in two short lines under its label, to keep within the page.
  for (const std::string_view line : {std::string_view("Moving"), std::string_view()}) {
    const float y = mid - (line.empty() ? 4 : 2) * kTextHeight;
    if (W.west.velocity != 0.0F) {
      const std::string_view text = line.empty() ? alongYName(W.west.velocity) : line;
      label(dev, -tw - kTextHeight - textWidth(text), y, text);
    }
    if (W.east.velocity != 0.0F)
      label(dev, kWidth + te + kTextHeight, y, line.empty() ? alongYName(W.east.velocity) : line);
  }
  if (C.GRAVX != 0.0F || C.GRAVY != -1.0F) gravityArrow(dev, C.GRAVX, C.GRAVY);

  marker(dev, sx(XNODE(C.IMON)), sy(YNODE(C.JMON)), "Monitor");
  marker(dev, sx(XNODE(C.IPREF)), sy(YNODE(C.JPREF)), "Fixed Pressure");

  GCOLOR(dev, ICOLTL);
  GCELLTXT(dev, NROWS - 6, 2, valueLine("Cavity Width    : ", C.LBOX, " m"));
  GCELLTXT(dev, NROWS - 6, 43, valueLine("Cavity Height   : ", C.HBOX, " m"));
  GCELLTXT(dev, NROWS - 5, 2, valueLine("Top Velocity    : ", C.UTOP, " m/s"));
  GCELLTXT(dev, NROWS - 5, 43, valueLine("Reynolds Number : ", C.RENUM, ""));
  GCELLTXT(dev, NROWS - 4, 2, valueLine("Grashoff Number : ", C.GRNUM, ""));
  GCELLTXT(dev, NROWS - 4, 43, valueLine("Raleigh  Number : ", C.RANUM, ""));
  // One row higher than the plots' titles: row 2 would cover the lid's label.
  GCELLTXT(dev, 1, 2, "CASE: " + std::string(C.CASE));
  GPEN(dev, -1.5F, -2.25F, -3);  // the origin back for the caller's prompt
}

}  // namespace kav
