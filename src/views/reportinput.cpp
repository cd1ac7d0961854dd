#include "views/reportinput.hpp"

#include <algorithm>
#include <cstdio>

#include "core/flowstate.hpp"
#include "views/caseview.hpp"
#include "views/viewplots.hpp"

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

SampledField sample(std::vector<float> x, std::vector<float> y, int I0, int J0, const Field& F,
                    bool clampX, bool clampY) {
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
      if (clampX) I = std::clamp(I, 2, NPTX - 1);
      if (clampY) J = std::clamp(J, 2, NPTY - 1);
      s.v.push_back(F(I, J));
    }
  }
  return s;
}

// The stream function at the cell corners, walls included: zero on the bottom, up the
// west faces of the cells (axisymmetric: weighted by the radius, the sign as the
// streamline plot's).
SampledField streamFunction() {
  SampledField s;
  s.x = faces(XSTAGU, NPTX);
  s.y = faces(YSTAGV, NPTY);
  s.nx = static_cast<int>(s.x.size());
  s.ny = static_cast<int>(s.y.size());
  s.v.assign(static_cast<size_t>(s.nx) * static_cast<size_t>(s.ny), 0.0F);
  for (int i = 0; i < s.nx; ++i) {
    const int I = i + 2;
    float psi = 0;
    for (int j = 1; j < s.ny; ++j) {
      const int J = j + 1;  // the row of nodes between corner rows j - 1 and j
      const float dy = YSTAGV(J + 1) - YSTAGV(J);
      psi += AXISYM ? -UVEL(I, J) * YNODE(J) * dy : UVEL(I, J) * dy;
      s.v[static_cast<size_t>(i) + static_cast<size_t>(s.nx) * static_cast<size_t>(j)] = psi;
    }
  }
  return s;
}

// dv/dx - du/dy at the cell corners, one-sided at the walls.
SampledField vorticity() {
  const std::vector<float> xv = nodesToWalls(XNODE, NPTX, XSTAGU(NPTX));
  const std::vector<float> yu = nodesToWalls(YNODE, NPTY, YSTAGV(NPTY));
  SampledField s;
  s.x = faces(XSTAGU, NPTX);
  s.y = faces(YSTAGV, NPTY);
  s.nx = static_cast<int>(s.x.size());
  s.ny = static_cast<int>(s.y.size());
  for (int j = 0; j < s.ny; ++j) {
    const int J = j + 2;
    for (int i = 0; i < s.nx; ++i) {
      const int I = i + 2;
      const float dvdx = (VVEL(I, J) - VVEL(I - 1, J)) / (xv[static_cast<size_t>(I - 1)] - xv[static_cast<size_t>(I - 2)]);
      const float dudy = (UVEL(I, J) - UVEL(I, J - 1)) / (yu[static_cast<size_t>(J - 1)] - yu[static_cast<size_t>(J - 2)]);
      s.v.push_back(dvdx - dudy);
    }
  }
  return s;
}

}  // namespace

CavityFrame currentCavity() {
  CavityFrame c;
  c.LBOX = XSTAGU(NPTX);
  c.HBOX = YSTAGV(NPTY);
  c.axisym = AXISYM;
  return c;
}

SampledField sampledVariable(int IVAR) {
  const float L = XSTAGU(NPTX), H = YSTAGV(NPTY);
  switch (IVAR) {
    case kVarU:
      return sample(faces(XSTAGU, NPTX), nodesToWalls(YNODE, NPTY, H), 2, 1, UVEL, false, false);
    case kVarV:
      return sample(nodesToWalls(XNODE, NPTX, L), faces(YSTAGV, NPTY), 1, 2, VVEL, false, false);
    case kVarT:
      return sample(nodesToWalls(XNODE, NPTX, L), nodesToWalls(YNODE, NPTY, H), 1, 1, TEMP, true, false);
    case kVarPsi:
      return streamFunction();
    case kVarVort:
      return vorticity();
    default:
      return sample(nodesToWalls(XNODE, NPTX, L), nodesToWalls(YNODE, NPTY, H), 1, 1, FIELDOF(currentCaseView(), IVAR).F, true, true);
  }
}

SketchInput currentSketch() {
  SketchInput s;
  for (int I = 2; I <= NPTX - 1; ++I) s.x.push_back(XNODE(I));
  for (int J = 2; J <= NPTY - 1; ++J) s.y.push_back(YNODE(J));
  s.monitorX = XNODE(IMON), s.monitorY = YNODE(JMON);
  s.pressureX = XNODE(IPREF), s.pressureY = YNODE(JPREF);
  s.topHot = TTOP > TBOT;
  s.lidToLeft = UTOP < 0;
  char buf[200];
  std::snprintf(buf, sizeof buf, "L = %.3g m, H = %.3g m, lid %.3g m/s, Re = %.3g, Gr = %.3g, Ra = %.3g, %d \u00D7 %d nodes",
                static_cast<double>(LBOX), static_cast<double>(HBOX), static_cast<double>(UTOP), static_cast<double>(RENUM),
                static_cast<double>(GRNUM), static_cast<double>(RANUM), NPTX, NPTY);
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
      return {"stream function", true, false};
    default:
      return {"vorticity", true, true};
  }
}

}  // namespace kav
