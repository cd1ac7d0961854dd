#include "core/print.hpp"

#include <algorithm>
#include <cmath>

#include "common/textline.hpp"
#include "common/units.hpp"
#include "common/unitnumbers.hpp"

namespace kav {

void PRINT(int ISTART, int JSTART, int IEND, int JEND, const Line& XCOL, const Line& YROW, const Field& PHI,
           const Text<21>& TITLE) {
  constexpr int kColumns = 12;
  TextLine L;
  writeUnit(LUREP, "");
  writeUnit(LUREP, "");
  L.add(" ");
  for (int k = 0; k < 20; ++k) L.add("*-");
  L.add(TITLE.full());
  for (int k = 0; k < 20; ++k) L.add("-*");
  writeUnit(LUREP, L);

  for (int IA = ISTART; IA <= IEND; IA += kColumns) {
    int IB = std::min(IA + kColumns - 1, IEND);
    writeUnit(LUREP, "");
    L.clear();
    L.add(" ").add("   I ");
    for (int I = IA; I <= IB; ++I) L.I(I, 3).blanks(7);
    L.add(" Y =  ");
    writeUnit(LUREP, L);
    writeUnit(LUREP, "  J");
    for (int J = JEND; J >= JSTART; --J) {
      L.clear();
      L.add(" ").I(J, 3);
      for (int I = IA; I <= IB; ++I) {
        float v = PHI(I, J);
        L.E(std::fabs(v) < 1.0E-20F ? 0.0F : v, 10, 2);
      }
      L.G(YROW(J), 11, 3);
      writeUnit(LUREP, L);
    }
    writeUnit(LUREP, "");
    L.clear();
    L.add(" X =").G(XCOL(IA), 10, 3);
    for (int I = IA + 1; I <= IB; ++I) L.G(XCOL(I), 10, 2);
    writeUnit(LUREP, L);
  }
}

}  // namespace kav
