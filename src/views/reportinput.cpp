#include "views/reportinput.hpp"

#include <algorithm>
#include <cstdio>

#include "core/casekind.hpp"
#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "core/streamfunction.hpp"
#include "views/caseview.hpp"
#include "views/viewplots.hpp"
#include "views/wallnames.hpp"

namespace kav {
namespace {

// Node positions with the outer nodes moved onto the walls, where their values lie.
std::vector<float> nodesToWalls(const Line& A, int N, float wall) {
  std::vector<float> out;
  out.push_back(0.0F);
  for (int I = 2; I <= N - 1; ++I) out.push_back(A(I));
  out.push_back(wall);
  return out;
}

// Staggered positions from the first wall (index 2) to the second (index N).
std::vector<float> faces(const Line& A, int N) {
  std::vector<float> out;
  for (int I = 2; I <= N; ++I) out.push_back(A(I));
  return out;
}

SampledField sample(const FlowCase& c, std::vector<float> x, std::vector<float> y, int I0, int J0,
                    const Field& F, bool clampX, bool clampY) {
  SampledField s;
  s.nx = static_cast<int>(x.size());
  s.ny = static_cast<int>(y.size());
  s.x = std::move(x);
  s.y = std::move(y);
  s.v.reserve(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny));
  for (int j = 0; j < s.ny; ++j) {
    for (int i = 0; i < s.nx; ++i) {
      int I = I0 + i, J = J0 + j;
      // A wall whose column holds no value takes its neighbour's (no flux through it).
      if (clampX) I = std::clamp(I, 2, c.NPTX - 1);
      if (clampY) J = std::clamp(J, 2, c.NPTY - 1);
      s.v.push_back(F(I, J));
    }
  }
  return s;
}

// The stream function of the results at the cell corners, walls included: the
// summary's extremes are this picture's.
SampledField streamFunction(const FlowCase& c) {
  Field psi(c.STRFN.rows(), c.STRFN.cols());
  cornerStreamFunction(c, psi);
  return sample(c, faces(c.XSTAGU, c.NPTX), faces(c.YSTAGV, c.NPTY), 2, 2, psi, false, false);
}

// dv/dx - du/dy at the cell corners, one-sided at the walls.
SampledField vorticity(const FlowCase& c) {
  Field w;
  cornerVorticity(c, w);
  return sample(c, faces(c.XSTAGU, c.NPTX), faces(c.YSTAGV, c.NPTY), 2, 2, w, false, false);
}

}  // namespace

CavityFrame cavityFrame(const FlowCase& c) {
  CavityFrame f;
  f.LBOX = c.XSTAGU(c.NPTX);
  f.HBOX = c.YSTAGV(c.NPTY);
  f.axisym = c.AXISYM;
  return f;
}

SampledField sampledVariable(const FlowCase& c, int IVAR) {
  const float L = c.XSTAGU(c.NPTX), H = c.YSTAGV(c.NPTY);
  switch (IVAR) {
    case kVarU:
      return sample(c, faces(c.XSTAGU, c.NPTX), nodesToWalls(c.YNODE, c.NPTY, H), 2, 1, c.UVEL, false, false);
    case kVarV:
      return sample(c, nodesToWalls(c.XNODE, c.NPTX, L), faces(c.YSTAGV, c.NPTY), 1, 2, c.VVEL, false, false);
    case kVarT:
      return sample(c, nodesToWalls(c.XNODE, c.NPTX, L), nodesToWalls(c.YNODE, c.NPTY, H), 1, 1, c.TEMP, true, false);
    case kVarPsi:
      return streamFunction(c);
    case kVarVort:
      return vorticity(c);
    default:
      return sample(c, nodesToWalls(c.XNODE, c.NPTX, L), nodesToWalls(c.YNODE, c.NPTY, H), 1, 1,
                    FIELDOF(caseView(c), IVAR).F, true, true);
  }
}

SketchInput sketchInput(const FlowCase& c) {
  SketchInput s;
  for (int I = 2; I <= c.NPTX - 1; ++I) s.x.push_back(c.XNODE(I));
  for (int J = 2; J <= c.NPTY - 1; ++J) s.y.push_back(c.YNODE(J));
  s.monitorX = c.XNODE(c.IMON), s.monitorY = c.YNODE(c.JMON);
  s.pressureX = c.XNODE(c.IPREF), s.pressureY = c.YNODE(c.JPREF);
  const Walls& W = c.WALLS;
  if (caseKind(c) == CaseKind::ProblemFile) {
    // As the problem file's cases have always been drawn.
    const bool topHot = c.TTOP > c.TBOT;
    s.north = std::string(topHot ? "hot" : "cold") + " lid, moving " + (c.UTOP < 0 ? "\u2190" : "\u2192");
    s.south = topHot ? "cold wall" : "hot wall";
  } else {
    const struct {
      const Wall& wall;
      std::string& label;
      bool& moves;
      const char *forward, *back;  // the arrows of its two ways
    } sides[] = {{W.north, s.north, s.northMoves, "\u2192", "\u2190"},
                 {W.south, s.south, s.southMoves, "\u2192", "\u2190"},
                 {W.west, s.west, s.westMoves, "\u2191", "\u2193"},
                 {W.east, s.east, s.eastMoves, "\u2191", "\u2193"}};
    for (const auto& side : sides) {
      side.moves = side.wall.velocity != 0.0F;
      side.label = wallHeatWords(W, side.wall);
      if (side.moves) side.label += std::string(", moving ") + (side.wall.velocity > 0 ? side.forward : side.back);
    }
  }
  // Axisymmetric, the bottom is the axis, no wall.
  if (c.AXISYM) s.south = "axis";
  s.gravityX = c.GRAVX;
  s.gravityY = c.GRAVY;
  char buf[200];
  std::snprintf(buf, sizeof buf, "L = %.3g m, H = %.3g m, lid %.3g m/s, Re = %.3g, Gr = %.3g, Ra = %.3g, %d \u00D7 %d nodes",
                static_cast<double>(c.LBOX), static_cast<double>(c.HBOX), static_cast<double>(c.UTOP),
                static_cast<double>(c.RENUM), static_cast<double>(c.GRNUM), static_cast<double>(c.RANUM), c.NPTX,
                c.NPTY);
  s.values = buf;
  return s;
}

Quantity quantityOf(int IVAR) {
  switch (IVAR) {
    case kVarU:
      return {"u velocity", true, false};
    case kVarV:
      return {"v velocity", true, false};
    case kVarP:
      return {"pressure", false, true};  // singular at the lid's ends, as the vorticity
    case kVarT:
      return {"temperature", false, false};
    case kVarDen:
      return {"density", false, false};
    case kVarVis:
      return {"viscosity", false, false};
    case kVarPsi:
      return {"stream function", true, false, true};  // the eddies turning the other way show
    default:
      return {"vorticity", true, true};
  }
}

}  // namespace kav
