#include "problem/usrout.hpp"

#include "common/textline.hpp"
#include "common/unitnumbers.hpp"
#include "common/units.hpp"
#include "core/flowstate.hpp"

namespace kav {
namespace {

void valueLine(const char* label, float v) {
  TextLine L;
  L.blanks(15).add(label).column(50).add(":").E(v, 11, 3);
  writeUnit(LUREP, L);
}

void profileLine(float a, float b) {
  TextLine L;
  L.add(" ").F(a, 15, 8).F(b, 15, 8);
  writeUnit(LUREP, L);
}

// The numerical methods, named only when they are not the default ones.
void methodLines() {
  if (SCHEME != Convection::Hybrid) {
    TextLine L;
    L.blanks(15).add("CONVECTION SCHEME").column(50).add(": ");
    L.add(SCHEME == Convection::Central ? "CENTRAL" : "QUICK").add(", DEFERRED CORRECTION ON HYBRID");
    writeUnit(LUREP, L);
  }
}

}  // namespace

void USROUT(FlowCase& /*c*/, int stage) {
  if (stage == 1) {
    TextLine L;
    L.blanks(20).add("MIXED CONVECTION CAVITY");
    writeUnit(LUREP, L);
    writeUnit(LUREP, "");
    writeUnit(LUREP, "");
    valueLine("UTOP", UTOP);
    valueLine("REYNOLDS NUMBER", RENUM);
    valueLine("GRASHOFF NUMBER", GRNUM);
    valueLine("RALEIGH NUMBER", RANUM);
    valueLine("TOP TEMPERATURE", TTOP);
    valueLine("BOT TEMPERATURE", TBOT);
    methodLines();
  } else if (stage == 4) {
    int IMID = NPTX / 2 + 1;
    int JMID = NPTY / 2 + 1;
    TextLine L;
    L.add(" U-VELOCITIES AT X =").F(XSTAGU(IMID), 10, 5);
    writeUnit(LUREP, L);
    writeUnit(LUREP, "");
    writeUnit(LUREP, "      Y/HBOX       U/UTOP");
    for (int J = 1; J <= NPTY; ++J) profileLine(YNODE(J) / HBOX, UVEL(IMID, J) / UTOP);
    writeUnit(LUREP, "");
    writeUnit(LUREP, "");
    L.clear();
    L.add(" V-VELOCITIES AT Y =").F(YSTAGV(JMID), 10, 5);
    writeUnit(LUREP, L);
    writeUnit(LUREP, "");
    writeUnit(LUREP, "      X/LBOX        V/UTOP");
    for (int I = 1; I <= NPTX; ++I) profileLine(XNODE(I) / LBOX, VVEL(I, JMID) / UTOP);
  }
}

}  // namespace kav
