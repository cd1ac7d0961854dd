/*
 * Turns the node coordinates into the lengths and radii that the flow equations are built from.
 * Each group feeds the next: node spacings give the cell widths, midpoints give the staggered
 * faces, and differences of those faces give the U and V cells. Zeros fill end entries that have
 * no neighbour or cell, so they must not be used as divisors.
 */
#include "core/geom.hpp"

#include "core/flowstate.hpp"

namespace kav {

template <class R>
void GEOM(BasicFlowCase<R>& c) {
  c.NPTXM1 = c.NPTX - 1;
  c.NPTYM1 = c.NPTY - 1;

  for (int J = 1; J <= c.NPTY; ++J) c.RADN(J) = c.AXISYM ? c.YNODE(J) : 1.0F;

  c.DXW(1) = 0.0F;
  c.DXE(c.NPTX) = 0.0F;
  for (int I = 1; I <= c.NPTXM1; ++I) {
    c.DXE(I) = c.XNODE(I + 1) - c.XNODE(I);
    c.DXW(I + 1) = c.DXE(I);
  }
  c.DYS(1) = 0.0F;
  c.DYN(c.NPTY) = 0.0F;
  for (int J = 1; J <= c.NPTYM1; ++J) {
    c.DYN(J) = c.YNODE(J + 1) - c.YNODE(J);
    c.DYS(J + 1) = c.DYN(J);
  }

  c.CVDX(1) = 0.0F;
  c.CVDX(c.NPTX) = 0.0F;
  // Half of the gap on either side: nodes at 0, 1 and 3 give the middle one 0.5 * (2 + 1) = 1.5,
  // the distance between its faces at 0.5 and 2.
  for (int I = 2; I <= c.NPTXM1; ++I) c.CVDX(I) = 0.5F * (c.DXE(I) + c.DXW(I));
  c.CVDY(1) = 0.0F;
  c.CVDY(c.NPTY) = 0.0F;
  for (int J = 2; J <= c.NPTYM1; ++J) c.CVDY(J) = 0.5F * (c.DYN(J) + c.DYS(J));

  c.XSTAGU(1) = 0.0F;
  for (int I = 2; I <= c.NPTX; ++I) c.XSTAGU(I) = 0.5F * (c.XNODE(I) + c.XNODE(I - 1));

  c.DXWU(1) = 0.0F;
  c.DXWU(2) = 0.0F;
  c.DXEU(1) = 0.0F;
  c.DXEU(c.NPTX) = 0.0F;
  for (int I = 2; I <= c.NPTXM1; ++I) {
    c.DXEU(I) = c.XSTAGU(I + 1) - c.XSTAGU(I);
    c.DXWU(I + 1) = c.DXEU(I);
  }
  c.CVDXU(1) = 0.0F;
  c.CVDXU(2) = 0.0F;
  for (int I = 3; I <= c.NPTXM1; ++I) c.CVDXU(I) = 0.5F * (c.DXEU(I) + c.DXWU(I));

  c.YSTAGV(1) = 0.0F;
  c.RADV(1) = 0.0F;
  for (int J = 2; J <= c.NPTY; ++J) {
    c.RADV(J) = 0.5F * (c.RADN(J) + c.RADN(J - 1));
    // RADV(J - 1) comes from the previous pass, so J must ascend.
    c.RADVM(J) = 0.5F * (c.RADV(J) + c.RADV(J - 1));
    c.YSTAGV(J) = 0.5F * (c.YNODE(J) + c.YNODE(J - 1));
  }

  c.DYSV(1) = 0.0F;
  c.DYSV(2) = 0.0F;
  c.DYNV(c.NPTY) = 0.0F;
  for (int J = 2; J <= c.NPTYM1; ++J) {
    c.DYNV(J) = c.YSTAGV(J + 1) - c.YSTAGV(J);
    c.DYSV(J + 1) = c.DYNV(J);
  }
  c.CVDYV(1) = 0.0F;
  c.CVDYV(2) = 0.0F;
  c.CVDYV(c.NPTY) = 0.0F;
  for (int J = 3; J <= c.NPTYM1; ++J) c.CVDYV(J) = 0.5F * (c.DYNV(J) + c.DYSV(J));
}

template void GEOM(FlowCase&);
template void GEOM(FlowCaseD&);

}  // namespace kav
