#include "core/flowstate.hpp"

namespace kav {

void resetFlowState() {
  GRIDGEO = GridGeo{};
  TIMECTL = TimeCtl{};
  FLOWFLD = FlowFld{};
  COEFFS = Coeffs{};
  FLUIDPR = FluidPr{};
  ITERCTL = IterCtl{};
  RELAX = Relax{};
  PREFPT = PrefPt{};
  SOLVSEL = SolvSel{};
  SCHEMESEL = SchemeSel{};
  SWEEPS = Sweeps{};
  REPCTL = RepCtl{};
  SIPWORK = SipWork{};
  LINEWORK = LineWork{};
}

void setGridCapacity(int N) {
  NMAX = N;
  resetFlowState();
}

}  // namespace kav
