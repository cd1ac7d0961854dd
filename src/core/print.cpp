#include "core/print.hpp"

#include <algorithm>
#include <cmath>

#include "common/textline.hpp"
#include "common/units.hpp"
#include "common/unitnumbers.hpp"

namespace kav {

template <class R>
void PRINT(OutputUnits& units, int ISTART, int JSTART, int IEND, int JEND, const NodeArray1<R>& XCOL, const NodeArray1<R>& YROW,
           const NodeArray2<R>& PHI,
           const Text<21>& TITLE) {
  constexpr int kColumns = 12;
  TextLine L;
  units.write(LUREP, "");
  units.write(LUREP, "");
  L.add(" ");
  for (int k = 0; k < 20; ++k) L.add("*-");
  L.add(TITLE.full());
  for (int k = 0; k < 20; ++k) L.add("-*");
  units.write(LUREP, L);

  for (int IA = ISTART; IA <= IEND; IA += kColumns) {
    int IB = std::min(IA + kColumns - 1, IEND);
    units.write(LUREP, "");
    L.clear();
    L.add(" ").add("   I ");
    for (int I = IA; I <= IB; ++I) L.I(I, 3).blanks(7);
    L.add(" Y =  ");
    units.write(LUREP, L);
    units.write(LUREP, "  J");
    for (int J = JEND; J >= JSTART; --J) {
      L.clear();
      L.add(" ").I(J, 3);
      for (int I = IA; I <= IB; ++I) {
        float v = float(PHI(I, J));
        L.E(std::fabs(v) < 1.0E-20F ? 0.0F : v, 10, 2);
      }
      L.G(float(YROW(J)), 11, 3);
      units.write(LUREP, L);
    }
    units.write(LUREP, "");
    L.clear();
    L.add(" X =").G(float(XCOL(IA)), 10, 3);
    for (int I = IA + 1; I <= IB; ++I) L.G(float(XCOL(I)), 10, 2);
    units.write(LUREP, L);
  }
}

template void PRINT(OutputUnits&, int, int, int, int, const Line&, const Line&, const Field&, const Text<21>&);
template void PRINT(OutputUnits&, int, int, int, int, const NodeArray1<double>&, const NodeArray1<double>&, const NodeArray2<double>&,
                    const Text<21>&);

}  // namespace kav
