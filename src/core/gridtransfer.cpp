#include "core/gridtransfer.hpp"

#include <algorithm>

namespace kav {
namespace {

// The coarse nodes a fine node's value is interpolated from along one axis, and their
// weights. A wall's side of a cell-centred row has no coarse node: its value there is
// the wall's sign times the nearest one's (-1: the wall fixes the value, +1: the
// gradient), LOW the sign of the wall before the first node, HIGH after the last.
template <class R>
struct Tap {
  int i0;
  R w0;
  int i1;
  R w1;
};

// Fine cell i lies in coarse cell (i + 2) / 2, in its lower half when i is even, at a
// quarter of the coarse spacing from the coarse node towards the neighbour on that side.
template <class R>
Tap<R> cellTap(int i, int coarseLast, R low, R high) {
  const int ic = (i + 2) / 2;
  const int in = i % 2 == 0 ? ic - 1 : ic + 1;
  if (in < 2) return {ic, R(0.75F) + R(0.25F) * low, ic, R(0.0F)};
  if (in > coarseLast) return {ic, R(0.75F) + R(0.25F) * high, ic, R(0.0F)};
  return {ic, R(0.75F), in, R(0.25F)};
}

// Fine face i is coarse face i / 2 + 1 when even, else midway between it and the next.
template <class R>
Tap<R> faceTap(int i) {
  const int ic = (i + 2) / 2;
  if (i % 2 == 0) return {ic, R(1.0F), ic, R(0.0F)};
  return {ic, R(0.5F), ic + 1, R(0.5F)};
}

template <class R, class TapX, class TapY>
R interpolated(const NodeArray2<R>& now, const NodeArray2<R>& start, int I, int J, TapX tapX, TapY tapY) {
  const Tap<R> x = tapX(I), y = tapY(J);
  auto d = [&](int i, int j) { return now(i, j) - start(i, j); };
  return x.w0 * (y.w0 * d(x.i0, y.i0) + y.w1 * d(x.i0, y.i1)) + x.w1 * (y.w0 * d(x.i1, y.i0) + y.w1 * d(x.i1, y.i1));
}

template <class R, class TapX, class TapY>
void addInterpolated(Workers& w, NodeArray2<R>& fine, const NodeArray2<R>& now, const NodeArray2<R>& start,
                     int ISTART, int IEND, int JSTART, int JEND, TapX tapX, TapY tapY, R offset = R(0.0F)) {
  forRowBlocks(w, JSTART, JEND, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J)
      for (int I = ISTART; I <= IEND; ++I) fine(I, J) += interpolated(now, start, I, J, tapX, tapY) - offset;
  });
}

template <class R>
R cellVolume(const BasicFlowCase<R>& c, int I, int J) {
  return c.RADN(J) * c.CVDX(I) * c.CVDY(J);
}

template <class R>
void restrictCellMean(const BasicFlowCase<R>& f, const NodeArray2<R>& fine, const BasicFlowCase<R>& g,
                      NodeArray2<R>& coarse, int J0, int J1) {
  for (int J = J0; J <= J1; ++J) {
    for (int I = 2; I <= g.NPTXM1; ++I) {
      R sum = 0.0F, volume = 0.0F;
      for (int j = 2 * J - 2; j <= 2 * J - 1; ++j) {
        for (int i = 2 * I - 2; i <= 2 * I - 1; ++i) {
          sum += cellVolume(f, i, j) * fine(i, j);
          volume += cellVolume(f, i, j);
        }
      }
      coarse(I, J) = sum / volume;
    }
  }
}

template <class R>
void restrictCellSum(const NodeArray2<R>& fine, const BasicFlowCase<R>& g, NodeArray2<R>& coarse, int J0, int J1) {
  for (int J = J0; J <= J1; ++J)
    for (int I = 2; I <= g.NPTXM1; ++I)
      coarse(I, J) = fine(2 * I - 2, 2 * J - 2) + fine(2 * I - 1, 2 * J - 2) + fine(2 * I - 2, 2 * J - 1) +
                     fine(2 * I - 1, 2 * J - 1);
}

}  // namespace

template <class R>
void restrictFields(const BasicFlowCase<R>& f, BasicFlowCase<R>& g, Workers& w) {
  forRowBlocks(w, 2, g.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J) {
      const int j = 2 * J - 2;
      const R a1 = f.RADN(j) * f.CVDY(j), a2 = f.RADN(j + 1) * f.CVDY(j + 1);
      for (int I = 3; I <= g.NPTXM1; ++I)
        g.UVEL(I, J) = (a1 * f.UVEL(2 * I - 2, j) + a2 * f.UVEL(2 * I - 2, j + 1)) / (a1 + a2);
    }
    for (int J = std::max(J0, 3); J <= J1; ++J) {
      const int j = 2 * J - 2;
      for (int I = 2; I <= g.NPTXM1; ++I) {
        const int i = 2 * I - 2;
        const R a1 = f.RADV(j) * f.CVDX(i), a2 = f.RADV(j) * f.CVDX(i + 1);
        g.VVEL(I, J) = (a1 * f.VVEL(i, j) + a2 * f.VVEL(i + 1, j)) / (a1 + a2);
      }
    }
    restrictCellMean(f, f.PRESS, g, g.PRESS, J0, J1);
    restrictCellMean(f, f.TEMP, g, g.TEMP, J0, J1);
  });
}

template <class R>
void restrictResiduals(const FieldSet<R>& r, const BasicFlowCase<R>& g, const FieldSet<R>& sums, Workers& w) {
  forRowBlocks(w, 2, g.NPTYM1, [&](int J0, int J1) {
    for (int J = J0; J <= J1; ++J) {
      for (int I = 3; I <= g.NPTXM1; ++I) {
        const int i = 2 * I - 2;
        R s = 0.0F;
        for (int j = 2 * J - 2; j <= 2 * J - 1; ++j) s += r.U(i, j) + 0.5F * (r.U(i - 1, j) + r.U(i + 1, j));
        sums.U(I, J) = s;
      }
    }
    for (int J = std::max(J0, 3); J <= J1; ++J) {
      const int j = 2 * J - 2;
      for (int I = 2; I <= g.NPTXM1; ++I) {
        R s = 0.0F;
        for (int i = 2 * I - 2; i <= 2 * I - 1; ++i) s += r.V(i, j) + 0.5F * (r.V(i, j - 1) + r.V(i, j + 1));
        sums.V(I, J) = s;
      }
    }
    restrictCellSum(r.P, g, sums.P, J0, J1);
    if (g.INCALT) restrictCellSum(r.T, g, sums.T, J0, J1);
  });
}

template <class R>
void prolongCorrections(const BasicFlowCase<R>& g, const FieldSet<R>& start, BasicFlowCase<R>& f, Workers& w) {
  const R wallValue = -1.0F, wallGradient = 1.0F;
  auto face = [](int i) { return faceTap<R>(i); };
  auto cellX = [&](R west, R east) {
    return [&g, west, east](int i) { return cellTap<R>(i, g.NPTXM1, west, east); };
  };
  auto cellY = [&](R south, R north) {
    return [&g, south, north](int j) { return cellTap<R>(j, g.NPTYM1, south, north); };
  };
  auto heat = [&](const BasicWall<R>& w) { return w.thermal == Thermal::Temperature ? wallValue : wallGradient; };
  const BasicWalls<R>& walls = f.WALLS;

  addInterpolated(w, f.UVEL, g.UVEL, start.U, 3, f.NPTXM1, 2, f.NPTYM1, face, cellY(wallValue, wallValue));
  addInterpolated(w, f.VVEL, g.VVEL, start.V, 2, f.NPTXM1, 3, f.NPTYM1, cellX(wallValue, wallValue), face);
  const auto pX = cellX(wallGradient, wallGradient);
  const auto pY = cellY(wallGradient, wallGradient);
  const R pref = interpolated(g.PRESS, start.P, f.IPREF, f.JPREF, pX, pY);
  addInterpolated(w, f.PRESS, g.PRESS, start.P, 2, f.NPTXM1, 2, f.NPTYM1, pX, pY, pref);
  if (f.INCALT)
    addInterpolated(w, f.TEMP, g.TEMP, start.T, 2, f.NPTXM1, 2, f.NPTYM1, cellX(heat(walls.west), heat(walls.east)),
                    cellY(heat(walls.south), heat(walls.north)));
}

template <class R>
void prolongFields(const BasicFlowCase<R>& g, const FieldSet<R>& start, BasicFlowCase<R>& f, Workers& w) {
  prolongCorrections(g, start, f, w);
  // The value at x on the line through the wall's (at xw) and the next row's (at xn).
  auto line = [](R wall, R next, R xw, R x, R xn) { return wall + (next - wall) * (x - xw) / (xn - xw); };
  const int nx = f.NPTX, ny = f.NPTY;
  const R south = f.YSTAGV(2), north = f.YSTAGV(ny), west = f.XSTAGU(2), east = f.XSTAGU(nx);
  for (int I = 3; I <= f.NPTXM1; ++I) {
    f.UVEL(I, 2) = line(f.UVEL(I, 1), f.UVEL(I, 3), south, f.YNODE(2), f.YNODE(3));
    f.UVEL(I, ny - 1) = line(f.UVEL(I, ny), f.UVEL(I, ny - 2), north, f.YNODE(ny - 1), f.YNODE(ny - 2));
  }
  for (int J = 3; J <= f.NPTYM1; ++J) {
    f.VVEL(2, J) = line(f.VVEL(1, J), f.VVEL(3, J), west, f.XNODE(2), f.XNODE(3));
    f.VVEL(nx - 1, J) = line(f.VVEL(nx, J), f.VVEL(nx - 2, J), east, f.XNODE(nx - 1), f.XNODE(nx - 2));
  }
  if (!f.INCALT) return;
  const BasicWalls<R>& walls = f.WALLS;
  auto held = [](const BasicWall<R>& wall) { return wall.thermal == Thermal::Temperature; };
  for (int I = 2; I <= f.NPTXM1; ++I) {
    if (held(walls.south)) f.TEMP(I, 2) = line(f.TEMP(I, 1), f.TEMP(I, 3), south, f.YNODE(2), f.YNODE(3));
    if (held(walls.north))
      f.TEMP(I, ny - 1) = line(f.TEMP(I, ny), f.TEMP(I, ny - 2), north, f.YNODE(ny - 1), f.YNODE(ny - 2));
  }
  for (int J = 2; J <= f.NPTYM1; ++J) {
    if (held(walls.west)) f.TEMP(2, J) = line(f.TEMP(1, J), f.TEMP(3, J), west, f.XNODE(2), f.XNODE(3));
    if (held(walls.east))
      f.TEMP(nx - 1, J) = line(f.TEMP(nx, J), f.TEMP(nx - 2, J), east, f.XNODE(nx - 1), f.XNODE(nx - 2));
  }
}

template void restrictFields(const FlowCase&, FlowCase&, Workers&);
template void restrictFields(const FlowCaseD&, FlowCaseD&, Workers&);
template void restrictResiduals(const FieldSet<float>&, const FlowCase&, const FieldSet<float>&, Workers&);
template void restrictResiduals(const FieldSet<double>&, const FlowCaseD&, const FieldSet<double>&, Workers&);
template void prolongCorrections(const FlowCase&, const FieldSet<float>&, FlowCase&, Workers&);
template void prolongCorrections(const FlowCaseD&, const FieldSet<double>&, FlowCaseD&, Workers&);
template void prolongFields(const FlowCase&, const FieldSet<float>&, FlowCase&, Workers&);
template void prolongFields(const FlowCaseD&, const FieldSet<double>&, FlowCaseD&, Workers&);

}  // namespace kav
