#include "core/geom.hpp"

#include "core/flowstate.hpp"

namespace kav {

void GEOM() {
  NPTXM1 = NPTX - 1;
  NPTYM1 = NPTY - 1;

  for (int J = 1; J <= NPTY; ++J) RADN(J) = AXISYM ? YNODE(J) : 1.0F;

  DXW(1) = 0.0F;
  DXE(NPTX) = 0.0F;
  for (int I = 1; I <= NPTXM1; ++I) {
    DXE(I) = XNODE(I + 1) - XNODE(I);
    DXW(I + 1) = DXE(I);
  }
  DYS(1) = 0.0F;
  DYN(NPTY) = 0.0F;
  for (int J = 1; J <= NPTYM1; ++J) {
    DYN(J) = YNODE(J + 1) - YNODE(J);
    DYS(J + 1) = DYN(J);
  }

  CVDX(1) = 0.0F;
  CVDX(NPTX) = 0.0F;
  for (int I = 2; I <= NPTXM1; ++I) CVDX(I) = 0.5F * (DXE(I) + DXW(I));
  CVDY(1) = 0.0F;
  CVDY(NPTY) = 0.0F;
  for (int J = 2; J <= NPTYM1; ++J) CVDY(J) = 0.5F * (DYN(J) + DYS(J));

  XSTAGU(1) = 0.0F;
  for (int I = 2; I <= NPTX; ++I) XSTAGU(I) = 0.5F * (XNODE(I) + XNODE(I - 1));

  DXWU(1) = 0.0F;
  DXWU(2) = 0.0F;
  DXEU(1) = 0.0F;
  DXEU(NPTX) = 0.0F;
  for (int I = 2; I <= NPTXM1; ++I) {
    DXEU(I) = XSTAGU(I + 1) - XSTAGU(I);
    DXWU(I + 1) = DXEU(I);
  }
  CVDXU(1) = 0.0F;
  CVDXU(2) = 0.0F;
  for (int I = 3; I <= NPTXM1; ++I) CVDXU(I) = 0.5F * (DXEU(I) + DXWU(I));

  YSTAGV(1) = 0.0F;
  RADV(1) = 0.0F;
  for (int J = 2; J <= NPTY; ++J) {
    RADV(J) = 0.5F * (RADN(J) + RADN(J - 1));
    RADVM(J) = 0.5F * (RADV(J) + RADV(J - 1));
    YSTAGV(J) = 0.5F * (YNODE(J) + YNODE(J - 1));
  }

  DYSV(1) = 0.0F;
  DYSV(2) = 0.0F;
  DYNV(NPTY) = 0.0F;
  for (int J = 2; J <= NPTYM1; ++J) {
    DYNV(J) = YSTAGV(J + 1) - YSTAGV(J);
    DYSV(J + 1) = DYNV(J);
  }
  CVDYV(1) = 0.0F;
  CVDYV(2) = 0.0F;
  CVDYV(NPTY) = 0.0F;
  for (int J = 3; J <= NPTYM1; ++J) CVDYV(J) = 0.5F * (DYNV(J) + DYSV(J));
}

}  // namespace kav
