#include "views/viewplots.hpp"

#include "core/flowstate.hpp"
#include "files/streamfunction.hpp"
#include "views/plotcntur.hpp"
#include "views/profil.hpp"
#include "views/zoomwindow.hpp"

namespace kav {

std::optional<int> variableNamed(std::string_view name) {
  const struct {
    std::string_view name;
    int IVAR;
  } names[] = {{"U", kVarU}, {"V", kVarV}, {"P", kVarP}, {"T", kVarT}, {"DEN", kVarDen}, {"VIS", kVarVis}};
  for (const auto& n : names) {
    if (name == n.name) return n.IVAR;
  }
  return std::nullopt;
}

FieldView FIELDOF(int IVAR) {
  switch (IVAR) {
    case kVarU:
      return {UVEL, XSTAGU, YNODE, TITLU.full()};
    case kVarV:
      return {VVEL, XNODE, YSTAGV, TITLV.full()};
    case kVarP:
      return {PRESS, XNODE, YNODE, TITLP.full()};
    case kVarT:
      return {TEMP, XNODE, YNODE, TITLT.full()};
    case kVarDen:
      return {DENS, XNODE, YNODE, "DENSITY"};
    default:
      return {VISC, XNODE, YNODE, "VISCOSITY"};
  }
}

bool STREAMLINES() {
  CALPSI();
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;
  ZOOMNOW(I1, J1, I2, J2);
  return PLOTCNTUR(I1, J1, I2, J2, XSTAGU, YSTAGV, STRFN, "STREAMLINE");
}

bool CONTOURS(int IVAR) {
  const FieldView v = FIELDOF(IVAR);
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;
  ZOOMNOW(I1, J1, I2, J2);
  return PLOTCNTUR(I1, J1, I2, J2, v.XA, v.YA, v.F, v.TITLE);
}

void PROFILES(int IVAR, const Line& XPROF, int NPROF) {
  const FieldView v = FIELDOF(IVAR);
  PROFIL(v.F, XPROF, NPROF, v.TITLE);
}

float XEAST() { return (XNODE(NPTX - 1) + XNODE(NPTX)) / 2.0F; }

float STATION(int K, int N) { return 0.9F * static_cast<float>(K) / static_cast<float>(N) * XEAST(); }

void DEFSTATIONS(Line& XPROF, int& NPROF) {
  NPROF = kDefaultStations;
  for (int K = 1; K <= NPROF; ++K) XPROF(K) = STATION(K, NPROF);
}

}  // namespace kav
