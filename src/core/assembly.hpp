#pragma once
// Steps shared by the equation routines.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "common/fixedarray.hpp"
#include "core/flowstate.hpp"

namespace kav {

// Hybrid central/upwind coefficient: central while the cell Peclet number |F|/D is at
// most 2, pure upwind beyond.
inline float hybrid(float F, float D) { return std::max(std::fabs(F) * 0.5F, D); }

// Calls f with the time switch as a compile-time constant (std::true_type when
// steady), so that an equation's cell loop is compiled without the switch in it.
template <class F>
void withTimeSwitch(F f) {
  if (STEADY) {
    f(std::true_type{});
  } else {
    f(std::false_type{});
  }
}

// The scalar cell around node (I, J): face areas (radii included), volume and the
// face densities, each the mean of the two nodes. The pressure correction and the
// energy equation assemble over the same cells.
struct ScalarCell {
  float AN, AS, AEW, VOL;
  float DENN, DENSS, DENE, DENW;
};
inline ScalarCell scalarCell(int I, int J) {
  ScalarCell c;
  c.AN = RADV(J + 1) * CVDX(I);
  c.AS = RADV(J) * CVDX(I);
  c.AEW = RADN(J) * CVDY(J);
  c.VOL = RADN(J) * CVDY(J) * CVDX(I);
  c.DENN = 0.5F * (DENS(I, J) + DENS(I, J + 1));
  c.DENSS = 0.5F * (DENS(I, J) + DENS(I, J - 1));
  c.DENE = 0.5F * (DENS(I, J) + DENS(I + 1, J));
  c.DENW = 0.5F * (DENS(I, J) + DENS(I - 1, J));
  return c;
}

// The four neighbour coefficients of cell (I, J) from the face flow rates and
// conductances, by the hybrid scheme. Inline, so that the assembly loops vectorise.
inline void hybridCoefficients(int I, int J, float CN, float CS, float CE, float CW, float DN, float DS, float DE,
                               float DW) {
  COEFN(I, J) = hybrid(CN, DN) - CN * 0.5F;
  COEFS(I, J) = hybrid(CS, DS) + CS * 0.5F;
  COEFE(I, J) = hybrid(CE, DE) - CE * 0.5F;
  COEFW(I, J) = hybrid(CW, DW) + CW * 0.5F;
}

// The pass after the boundary modification over I = ISTART..NPTXM1, J = JSTART..NPTYM1:
// central coefficient, the residual sum of the current field (pinned cells divided by
// BIG times the cell volume RADCELL(J)*CVX(I)*CVY(J)) and under-relaxation. With DCOEF
// given, the velocity-correction coefficient takes its SIMPLEC-type form too.
float relaxAndSum(Field& PHI, Field* DCOEF, float URF, int ISTART, int JSTART, const Line& RADCELL,
                  const Line& CVX, const Line& CVY);

// ISOL 1: line-by-line, 2: strongly implicit, anything else: no solve.
void solveWith(int ISOL, int ISTART, int JSTART, Field& PHI, int LITER, float TOL);

}  // namespace kav
