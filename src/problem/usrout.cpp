#include "problem/usrout.hpp"

#include <cmath>
#include <string>

#include "common/textline.hpp"
#include "common/unitnumbers.hpp"
#include "common/runio.hpp"
#include "core/casekind.hpp"
#include "core/flowstate.hpp"
#include "core/walls.hpp"
#include "core/multigrid.hpp"
#include "problem/conditions.hpp"

namespace kav {
namespace {

void valueLine(OutputUnits& units, const char* label, float v) {
  TextLine L;
  L.blanks(15).add(label).column(50).add(":").E(v, 11, 3);
  units.write(LUREP, L);
}

void profileLine(OutputUnits& units, float a, float b) {
  TextLine L;
  L.add(" ").F(a, 15, 8).F(b, 15, 8);
  units.write(LUREP, L);
}

// The numerical methods, named only when they are not the default ones.
void methodLines(OutputUnits& units, const FlowCase& c) {
  if (c.SCHEME != Convection::Hybrid) {
    TextLine L;
    L.blanks(15).add("CONVECTION SCHEME").column(50).add(": ");
    L.add(c.SCHEME == Convection::Central ? "CENTRAL" : "QUICK").add(", DEFERRED CORRECTION ON HYBRID");
    units.write(LUREP, L);
  }
  if (c.LAYOUT == GridLayout::Uniform) {
    TextLine L;
    L.blanks(15).add("GRID").column(50).add(": ").add("UNIFORM CELLS, STRETCHING NOT USED");
    units.write(LUREP, L);
  }
  if (c.MULTIGRID) {
    TextLine L;
    L.blanks(15).add("MULTIGRID").column(50).add(": FAS ").add(kCycle.visits == 1 ? "V(" : "W(");
    const int grids = multigridGrids(c, BUOYANCY(c));
    L.I(kCycle.before, 1).add(",").I(kCycle.after, 1).add(") CYCLE, ").I(grids, 1).add(grids == 1 ? " GRID" : " GRIDS");
    units.write(LUREP, L);
  }
  if (c.PRECISION == Precision::Double) {
    TextLine L;
    L.blanks(15).add("PRECISION").column(50).add(": ").add("DOUBLE");
    units.write(LUREP, L);
  }
}

// Every wall's velocity along it and what it holds or lets through.
void wallLines(OutputUnits& units, const Walls& walls) {
  const struct {
    const char* name;
    const Wall& wall;
  } sides[] = {{"NORTH", walls.north}, {"SOUTH", walls.south}, {"WEST", walls.west}, {"EAST", walls.east}};
  for (const auto& side : sides) {
    const std::string name(side.name);
    valueLine(units, (name + " WALL VELOCITY").c_str(), side.wall.velocity);
    const bool held = side.wall.thermal == Thermal::Temperature;
    valueLine(units, (name + (held ? " WALL TEMPERATURE" : " WALL HEAT FLUX")).c_str(), side.wall.value);
  }
}

// The direction gravity points, degrees counter-clockwise from +x.
float gravityAngle(const FlowCase& c) {
  return static_cast<float>(std::atan2(static_cast<double>(c.GRAVY), static_cast<double>(c.GRAVX)) * 180.0 /
                            3.14159265358979323846);
}

}  // namespace

void USROUT(FlowCase& c, RunIO& io, int stage) {
  OutputUnits& units = io.units;
  if (stage == 1) {
    const CaseKind kind = caseKind(c);
    TextLine L;
    L.blanks(20).add(caseHeading(kind));
    units.write(LUREP, L);
    units.write(LUREP, "");
    units.write(LUREP, "");
    if (kind == CaseKind::ProblemFile) {
      valueLine(units, "UTOP", c.UTOP);
      valueLine(units, "REYNOLDS NUMBER", c.RENUM);
      valueLine(units, "GRASHOFF NUMBER", c.GRNUM);
      valueLine(units, "RALEIGH NUMBER", c.RANUM);
      valueLine(units, "TOP TEMPERATURE", c.TTOP);
      valueLine(units, "BOT TEMPERATURE", c.TBOT);
    } else {
      valueLine(units, "REYNOLDS NUMBER", c.RENUM);
      valueLine(units, "GRASHOFF NUMBER", c.GRNUM);
      valueLine(units, "RALEIGH NUMBER", c.RANUM);
      wallLines(units, c.WALLS);
      if (c.GRAVX != 0.0F || c.GRAVY != -1.0F) valueLine(units, "GRAVITY ANGLE (DEGREES)", gravityAngle(c));
    }
    methodLines(units, c);
  } else if (stage == 4) {
    int IMID = c.NPTX / 2 + 1;
    int JMID = c.NPTY / 2 + 1;
    // With the lid at rest, the profiles in the velocity scale (alpha/L with no wall moving).
    const bool lid = c.UTOP != 0.0F;
    const float U = lid ? c.UTOP : referenceSpeed(c.WALLS);
    TextLine L;
    L.add(" U-VELOCITIES AT X =").F(c.XSTAGU(IMID), 10, 5);
    units.write(LUREP, L);
    units.write(LUREP, "");
    units.write(LUREP, lid ? "      Y/HBOX       U/UTOP" : "      Y/HBOX       U/UREF");
    for (int J = 1; J <= c.NPTY; ++J) profileLine(units, c.YNODE(J) / c.HBOX, c.UVEL(IMID, J) / U);
    units.write(LUREP, "");
    units.write(LUREP, "");
    L.clear();
    L.add(" V-VELOCITIES AT Y =").F(c.YSTAGV(JMID), 10, 5);
    units.write(LUREP, L);
    units.write(LUREP, "");
    units.write(LUREP, lid ? "      X/LBOX        V/UTOP" : "      X/LBOX        V/UREF");
    for (int I = 1; I <= c.NPTX; ++I) profileLine(units, c.XNODE(I) / c.LBOX, c.VVEL(I, JMID) / U);
  }
}

}  // namespace kav
