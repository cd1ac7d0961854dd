#include "problem/settings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <type_traits>

#include "common/error.hpp"
#include "common/freeformat.hpp"
#include "core/flowstate.hpp"
#include "problem/grid.hpp"

namespace kav {
namespace {

using PV = ProblemValues;

// A value's member among those read, and the member of the case it is copied to.
template <class T>
struct Slot {
  T PV::*read;
  T FlowCase::*store;
};
using Target = std::variant<Slot<float>, Slot<int>, Slot<bool>, Slot<Text12>>;

template <class T>
Target slot(T PV::*read, std::type_identity_t<T FlowCase::*> store) {
  return Slot<T>{read, store};
}

// A check returns what is wrong with a value, or nullptr.
using Check = const char* (*)(const ProblemSettings&);
// Whether a case file must give the value.
using Need = bool (*)(const ProblemSettings&);
bool always(const ProblemSettings&) { return true; }
bool never(const ProblemSettings&) { return false; }

// Whether the problem as the sources left it uses the value; nullptr: when given.
using InForce = bool (*)(const ProblemSettings&);

struct Entry {
  Setting setting;
  Target target;  // the store is null for the values the case does not keep as they are
  Check check = nullptr;
  Need needed = always;
  InForce inForce = nullptr;
};

template <class T>
Target readOnly(T PV::*read) {
  return Slot<T>{read, nullptr};
}

// The four walls: their values among those read, their place in the case's table.
struct WallValues {
  float PV::*velocity;
  float PV::*temperature;
  float PV::*flux;
  Wall Walls::*wall;
};
constexpr WallValues kWalls[] = {
    {&PV::UTOP, &PV::TTOP, &PV::northFlux, &Walls::north},
    {&PV::southVelocity, &PV::TBOT, &PV::southFlux, &Walls::south},
    {&PV::westVelocity, &PV::westTemperature, &PV::westFlux, &Walls::west},
    {&PV::eastVelocity, &PV::eastTemperature, &PV::eastFlux, &Walls::east},
};

int indexOf(float PV::*member);
const Origin& originOf(const ProblemSettings& s, float PV::*member) {
  return s.origins[static_cast<std::size_t>(indexOf(member))];
}

// A wall holds its temperature or lets its heat flux through, whichever the later
// source gave; given neither it is insulated. (One source giving both is refused.)
Thermal thermalOf(const ProblemSettings& s, const WallValues& w) {
  return originOf(s, w.temperature).source > originOf(s, w.flux).source ? Thermal::Temperature : Thermal::HeatFlux;
}

// The walls' table as the settings give it.
Walls wallsOf(const ProblemSettings& s) {
  Walls walls;
  for (const WallValues& w : kWalls) {
    const Thermal t = thermalOf(s, w);
    walls.*w.wall = {s.values.*w.velocity, t, s.values.*(t == Thermal::Temperature ? w.temperature : w.flux)};
  }
  return walls;
}

const WallValues& wallOf(float PV::*member) {
  for (const WallValues& w : kWalls)
    if (w.velocity == member || w.temperature == member || w.flux == member) return w;
  return kWalls[0];
}

// Whether the wall's temperature (or its heat flux) is the one it has.
template <float PV::*Member>
bool thermalInForce(const ProblemSettings& s) {
  const WallValues& w = wallOf(Member);
  return (thermalOf(s, w) == Thermal::Temperature) == (Member == w.temperature);
}

// The check of a wall's heat flux: its temperature not given by the same source.
template <float PV::*Flux>
const char* oneThermalCondition(const ProblemSettings& s) {
  const WallValues& w = wallOf(Flux);
  return originOf(s, w.temperature).source == originOf(s, Flux).source
             ? "the wall is given a temperature too: it holds a temperature or lets a heat flux through"
             : nullptr;
}

// RAYLEIGH gives the buoyancy when given after GRNUM (or with GRNUM not given at all).
bool rayleighInForce(const ProblemSettings& s) {
  return originOf(s, &PV::RAYLEIGH).source > originOf(s, &PV::GRNUM).source;
}

const char* checkRayleigh(const ProblemSettings& s) {
  if (!rayleighInForce(s)) return nullptr;
  const PV& p = s.values;
  if (p.RAYLEIGH < 0.0F) return "the Rayleigh number must not be below 0";
  if (!p.INCALT) return "the buoyancy needs the energy equation, and INCALT is F";
  const Walls walls = wallsOf(s);
  if (anyWallMoves(walls)) return nullptr;
  // No wall moves: the flow is the buoyancy's alone, and its scale the walls' heat.
  return heldSpread(walls) > 0.0F || largestHeatFlux(walls) > 0.0F
             ? nullptr
             : "with no wall moving the walls must differ in temperature or let heat through";
}

const char* oneBuoyancy(const ProblemSettings& s) {
  const int g = originOf(s, &PV::GRNUM).source;
  return g != 0 && g == originOf(s, &PV::RAYLEIGH).source ? "GRNUM is given too: give GRNUM or RAYLEIGH" : nullptr;
}

// The bottom wall of an axisymmetric cavity is the axis: nothing moves or flows there.
const char* notOnTheAxis(const ProblemSettings& s, float v, const char* what) {
  return s.values.AXISYM && v != 0.0F ? what : nullptr;
}

const char* positive(float v, const char* what) { return v > 0.0F ? nullptr : what; }
// With 3 nodes a direction has one interior line, and its pressure correction is singular.
const char* atLeast4Nodes(int n) { return n >= 4 ? nullptr : "the node count must be at least 4"; }
const char* interior(int v, int count, const char* what) {
  return (v >= 2 && v <= count - 1) ? nullptr : what;
}
// At or below 1 every factor gives the same grid, its nodes packed against the walls.
// Refused under --grid uniform too: the file means the same whatever the command line.
const char* stretching(float r) {
  return r > 1.0F ? nullptr : "the stretching factor must be above 1 (for equal cells run with --grid uniform)";
}
// Any other number solves nothing: the equation would keep its first guess. Checked
// for an equation switched off too, which the Solution Params dialogue can switch on.
const char* solver(int isol) {
  return (isol == 1 || isol == 2) ? nullptr : "the solver must be 1 (line-by-line) or 2 (strongly implicit)";
}
// Below 1 the strongly implicit solver makes no sweep at all (the line solver quietly
// makes one).
const char* sweeps(int liter) { return liter >= 1 ? nullptr : "the sweep count must be at least 1"; }

constexpr SettingKind R = SettingKind::Real, I = SettingKind::Integer, L = SettingKind::Logical,
                      N = SettingKind::Name;

// Every value, in the order of the problem file's lines.
const Entry kSettings[] = {
    {{"LBOX", "geometry", "LBOX", 6, R, "Cavity width LBOX in m (extent in x; the Reynolds number is based on it)"},
     slot(&PV::LBOX, &FlowCase::LBOX),
     [](const ProblemSettings& s) { return positive(s.values.LBOX, "the cavity width must be above 0"); }},
    {{"HBOX", "geometry", "HBOX", 8, R, "Cavity height HBOX in m (extent in y; the radius when axisymmetric)"},
     slot(&PV::HBOX, &FlowCase::HBOX),
     [](const ProblemSettings& s) { return positive(s.values.HBOX, "the cavity height must be above 0"); }},
    {{"UTOP", "walls.north", "velocity", 10, R, "Lid velocity UTOP in m/s (above 0: the lid moves in +x, below 0: in -x)"},
     slot(&PV::UTOP, &FlowCase::UTOP), nullptr, never, always},
    {{"TTOP", "walls.north", "temperature", 12, R, "Top wall (lid) temperature TTOP"}, slot(&PV::TTOP, &FlowCase::TTOP),
     nullptr, never, thermalInForce<&PV::TTOP>},
    {{"walls.south.velocity", "walls.south", "velocity", 0, R, "Velocity of the bottom along +x in m/s"},
     readOnly(&PV::southVelocity),
     [](const ProblemSettings& s) {
       return notOnTheAxis(s, s.values.southVelocity, "the bottom is the axis when AXISYM is T: it does not move");
     },
     never, always},
    {{"TBOT", "walls.south", "temperature", 14, R, "Bottom wall temperature TBOT"}, slot(&PV::TBOT, &FlowCase::TBOT),
     nullptr, never, thermalInForce<&PV::TBOT>},
    {{"walls.north.heat_flux", "walls.north", "heat_flux", 0, R,
      "Heat flux into the fluid through the lid, instead of TTOP (0: insulated)"},
     readOnly(&PV::northFlux), oneThermalCondition<&PV::northFlux>, never, thermalInForce<&PV::northFlux>},
    {{"walls.south.heat_flux", "walls.south", "heat_flux", 0, R,
      "Heat flux into the fluid through the bottom instead of TBOT (0: insulated)"},
     readOnly(&PV::southFlux),
     [](const ProblemSettings& s) {
       if (const char* two = oneThermalCondition<&PV::southFlux>(s)) return two;
       return notOnTheAxis(s, s.values.southFlux, "the bottom is the axis when AXISYM is T: no heat goes through it");
     },
     never, thermalInForce<&PV::southFlux>},
    {{"walls.west.velocity", "walls.west", "velocity", 0, R, "Velocity of the west wall along +y in m/s"},
     readOnly(&PV::westVelocity), nullptr, never, always},
    {{"walls.west.temperature", "walls.west", "temperature", 0, R,
      "Temperature held on the west wall (instead of a heat flux)"},
     readOnly(&PV::westTemperature), nullptr, never, thermalInForce<&PV::westTemperature>},
    {{"walls.west.heat_flux", "walls.west", "heat_flux", 0, R,
      "Heat flux into the fluid through the west wall (0 or none: insulated)"},
     readOnly(&PV::westFlux), oneThermalCondition<&PV::westFlux>, never, thermalInForce<&PV::westFlux>},
    {{"walls.east.velocity", "walls.east", "velocity", 0, R, "Velocity of the east wall along +y in m/s"},
     readOnly(&PV::eastVelocity), nullptr, never, always},
    {{"walls.east.temperature", "walls.east", "temperature", 0, R,
      "Temperature held on the east wall (instead of a heat flux)"},
     readOnly(&PV::eastTemperature), nullptr, never, thermalInForce<&PV::eastTemperature>},
    {{"walls.east.heat_flux", "walls.east", "heat_flux", 0, R,
      "Heat flux into the fluid through the east wall (0 or none: insulated)"},
     readOnly(&PV::eastFlux), oneThermalCondition<&PV::eastFlux>, never, thermalInForce<&PV::eastFlux>},
    {{"AXISYM", "grid", "AXISYM", 17, L, "Axisymmetric AXISYM (T: y is the radius, bottom wall is the axis; F: planar)"},
     slot(&PV::AXISYM, &FlowCase::AXISYM)},
    {{"NPTX", "grid", "NPTX", 19, I, "Nodes in x NPTX, both outer nodes included (at least 4)"},
     slot(&PV::NPTX, &FlowCase::NPTX), [](const ProblemSettings& s) { return atLeast4Nodes(s.values.NPTX); }},
    {{"NPTY", "grid", "NPTY", 21, I, "Nodes in y NPTY, both outer nodes included (at least 4)"},
     slot(&PV::NPTY, &FlowCase::NPTY), [](const ProblemSettings& s) { return atLeast4Nodes(s.values.NPTY); }},
    {{"XSTRCH", "grid", "XSTRCH", 23, R, "Stretching in x XSTRCH (just above 1: packed at the walls; 10: uniform)"},
     slot(&PV::XSTRCH, &FlowCase::XSTRCH), [](const ProblemSettings& s) { return stretching(s.values.XSTRCH); }},
    {{"YSTRCH", "grid", "YSTRCH", 25, R, "Stretching in y YSTRCH (same meaning as XSTRCH)"},
     slot(&PV::YSTRCH, &FlowCase::YSTRCH), [](const ProblemSettings& s) { return stretching(s.values.YSTRCH); }},
    {{"STEADY", "time", "STEADY", 28, L, "Steady problem STEADY (T: steady state; F: march in time)"},
     slot(&PV::STEADY, &FlowCase::STEADY)},
    {{"NTSMAX", "time", "NTSMAX", 30, I, "Number of time steps NTSMAX (time marching only)"},
     slot(&PV::NTSMAX, &FlowCase::NTSMAX)},
    {{"DTSTEP", "time", "DTSTEP", 32, R, "Time step DTSTEP in s (time marching only; above 0)"},
     slot(&PV::DTSTEP, &FlowCase::DTSTEP),
     [](const ProblemSettings& s) {
       return (s.values.STEADY || s.values.DTSTEP > 0.0F) ? nullptr
                                                          : "the time step of a time-marching problem must be above 0";
     }},
    {{"INCALU", "equations", "INCALU", 35, L, "U-momentum INCALU (T/F)"}, slot(&PV::INCALU, &FlowCase::INCALU)},
    {{"INCALV", "equations", "INCALV", 37, L, "V-momentum INCALV (T/F)"}, slot(&PV::INCALV, &FlowCase::INCALV)},
    {{"INCALP", "equations", "INCALP", 39, L, "Pressure correction INCALP (T/F)"},
     slot(&PV::INCALP, &FlowCase::INCALP)},
    {{"INCALT", "equations", "INCALT", 41, L, "Energy (temperature) INCALT (T/F)"},
     slot(&PV::INCALT, &FlowCase::INCALT)},
    {{"RENUM", "fluid", "RENUM", 44, R, "Reynolds number RENUM = |UTOP|*LBOX/viscosity (above 0)"},
     slot(&PV::RENUM, &FlowCase::RENUM),
     [](const ProblemSettings& s) { return positive(s.values.RENUM, "the Reynolds number must be above 0"); },
     [](const ProblemSettings& s) { return anyWallMoves(wallsOf(s)); },
     [](const ProblemSettings& s) { return originOf(s, &PV::RENUM).source != 0 && anyWallMoves(wallsOf(s)); }},
    {{"GRNUM", "fluid", "GRNUM", 46, R, "Grashof number GRNUM (0: no buoyancy)"}, slot(&PV::GRNUM, &FlowCase::GRNUM),
     nullptr, [](const ProblemSettings& s) { return !rayleighInForce(s); },
     [](const ProblemSettings& s) { return originOf(s, &PV::GRNUM).source != 0 && !rayleighInForce(s); }},
    {{"RAYLEIGH", "fluid", "RAYLEIGH", 0, R,
      "Rayleigh number RAYLEIGH = GRNUM*PRANDL, instead of GRNUM"},
     readOnly(&PV::RAYLEIGH),
     [](const ProblemSettings& s) {
       if (const char* two = oneBuoyancy(s)) return two;
       return checkRayleigh(s);
     },
     never, rayleighInForce},
    {{"PRANDL", "fluid", "PRANDL", 48, R, "Prandtl number PRANDL (air about 0.71; above 0)"},
     slot(&PV::PRANDL, &FlowCase::PRANDL),
     [](const ProblemSettings& s) { return positive(s.values.PRANDL, "the Prandtl number must be above 0"); }},
    {{"gravity.angle", "gravity", "angle", 0, R,
      "Direction of gravity, degrees counter-clockwise from +x (-90 or none: -y)"},
     readOnly(&PV::gravityAngle), nullptr, never, always},
    {{"MAXIT", "iterations", "MAXIT", 51, I, "Iteration limit MAXIT (per time step when time marching)"},
     slot(&PV::MAXIT, &FlowCase::MAXIT),
     [](const ProblemSettings& s) { return s.values.MAXIT >= 1 ? nullptr : "the iteration limit must be at least 1"; }},
    {{"SORMAX", "iterations", "SORMAX", 53, R, "Convergence limit SORMAX on the largest normalised residual"},
     slot(&PV::SORMAX, &FlowCase::SORMAX),
     [](const ProblemSettings& s) { return positive(s.values.SORMAX, "the convergence limit must be above 0"); }},
    {{"RNORMM", "iterations", "RNORMM", 55, R, "Mass residual reference RNORMM (recomputed from the walls and LBOX)"},
     slot(&PV::RNORMM, &FlowCase::RNORMM)},
    {{"RNORMU", "iterations", "RNORMU", 57, R, "U-momentum residual reference RNORMU (recomputed)"},
     slot(&PV::RNORMU, &FlowCase::RNORMU)},
    {{"RNORMV", "iterations", "RNORMV", 59, R, "V-momentum residual reference RNORMV (recomputed)"},
     slot(&PV::RNORMV, &FlowCase::RNORMV)},
    {{"RNORMT", "iterations", "RNORMT", 61, R, "Energy residual reference RNORMT (recomputed)"},
     slot(&PV::RNORMT, &FlowCase::RNORMT)},
    {{"URFU", "relaxation", "URFU", 64, R, "Under-relaxation of U-momentum URFU (above 0, at most 1)"},
     slot(&PV::URFU, &FlowCase::URFU),
     [](const ProblemSettings& s) { return positive(s.values.URFU, "a relaxation factor must be above 0"); }},
    {{"URFV", "relaxation", "URFV", 66, R, "Under-relaxation of V-momentum URFV"}, slot(&PV::URFV, &FlowCase::URFV),
     [](const ProblemSettings& s) { return positive(s.values.URFV, "a relaxation factor must be above 0"); }},
    {{"URFP", "relaxation", "URFP", 68, R, "Under-relaxation of the pressure URFP"}, slot(&PV::URFP, &FlowCase::URFP),
     [](const ProblemSettings& s) { return positive(s.values.URFP, "a relaxation factor must be above 0"); }},
    {{"URFT", "relaxation", "URFT", 70, R, "Under-relaxation of the temperature URFT"},
     slot(&PV::URFT, &FlowCase::URFT),
     [](const ProblemSettings& s) { return positive(s.values.URFT, "a relaxation factor must be above 0"); }},
    {{"IPREF", "pressure", "IPREF", 73, I, "I of the node where the pressure is fixed IPREF (2 to NPTX-1)"},
     slot(&PV::IPREF, &FlowCase::IPREF),
     [](const ProblemSettings& s) {
       return interior(s.values.IPREF, s.values.NPTX, "the node must lie inside the cavity (2 to NPTX-1)");
     }},
    {{"JPREF", "pressure", "JPREF", 75, I, "J of that node JPREF (2 to NPTY-1)"}, slot(&PV::JPREF, &FlowCase::JPREF),
     [](const ProblemSettings& s) {
       return interior(s.values.JPREF, s.values.NPTY, "the node must lie inside the cavity (2 to NPTY-1)");
     }},
    {{"ISOLU", "solver", "ISOLU", 78, I, "Solver for U ISOLU (1: line-by-line TDMA, 2: strongly implicit)"},
     slot(&PV::ISOLU, &FlowCase::ISOLU), [](const ProblemSettings& s) { return solver(s.values.ISOLU); }},
    {{"ISOLV", "solver", "ISOLV", 80, I, "Solver for V ISOLV"}, slot(&PV::ISOLV, &FlowCase::ISOLV),
     [](const ProblemSettings& s) { return solver(s.values.ISOLV); }},
    {{"ISOLP", "solver", "ISOLP", 82, I, "Solver for the pressure correction ISOLP"},
     slot(&PV::ISOLP, &FlowCase::ISOLP), [](const ProblemSettings& s) { return solver(s.values.ISOLP); }},
    {{"ISOLT", "solver", "ISOLT", 84, I, "Solver for the temperature ISOLT"}, slot(&PV::ISOLT, &FlowCase::ISOLT),
     [](const ProblemSettings& s) { return solver(s.values.ISOLT); }},
    {{"SIPALF", "solver", "SIPALF", 86, R, "Strongly implicit solver parameter SIPALF (0 to 1)"},
     slot(&PV::SIPALF, &FlowCase::SIPALF),
     [](const ProblemSettings& s) {
       return (s.values.SIPALF >= 0.0F && s.values.SIPALF <= 1.0F) ? nullptr
                                                                    : "the strongly implicit parameter must lie in 0 to 1";
     }},
    {{"LITERU", "solver", "LITERU", 89, I, "Sweeps per iteration for U LITERU"}, slot(&PV::LITERU, &FlowCase::LITERU),
     [](const ProblemSettings& s) { return sweeps(s.values.LITERU); }},
    {{"LITERV", "solver", "LITERV", 91, I, "Sweeps for V LITERV"}, slot(&PV::LITERV, &FlowCase::LITERV),
     [](const ProblemSettings& s) { return sweeps(s.values.LITERV); }},
    {{"LITERP", "solver", "LITERP", 93, I, "Sweeps for the pressure correction LITERP"},
     slot(&PV::LITERP, &FlowCase::LITERP), [](const ProblemSettings& s) { return sweeps(s.values.LITERP); }},
    {{"LITERT", "solver", "LITERT", 95, I, "Sweeps for the temperature LITERT"}, slot(&PV::LITERT, &FlowCase::LITERT),
     [](const ProblemSettings& s) { return sweeps(s.values.LITERT); }},
    {{"TOLU", "solver", "TOLU", 97, R, "Line-solver tolerance for U TOLU (absolute residual sum)"},
     slot(&PV::TOLU, &FlowCase::TOLU)},
    {{"TOLV", "solver", "TOLV", 99, R, "Tolerance for V TOLV"}, slot(&PV::TOLV, &FlowCase::TOLV)},
    {{"TOLP", "solver", "TOLP", 101, R, "Tolerance for the pressure correction TOLP"},
     slot(&PV::TOLP, &FlowCase::TOLP)},
    {{"TOLT", "solver", "TOLT", 103, R, "Tolerance for the temperature TOLT"}, slot(&PV::TOLT, &FlowCase::TOLT)},
    {{"IMON", "output", "IMON", 106, I, "I of the monitoring node IMON (2 to NPTX-1)"},
     slot(&PV::IMON, &FlowCase::IMON),
     [](const ProblemSettings& s) {
       return interior(s.values.IMON, s.values.NPTX, "the node must lie inside the cavity (2 to NPTX-1)");
     }},
    {{"JMON", "output", "JMON", 108, I, "J of the monitoring node JMON (2 to NPTY-1)"},
     slot(&PV::JMON, &FlowCase::JMON),
     [](const ProblemSettings& s) {
       return interior(s.values.JMON, s.values.NPTY, "the node must lie inside the cavity (2 to NPTY-1)");
     }},
    {{"NITPRI", "output", "NITPRI", 110, I, "Print the field tables every NITPRI iterations (at least 1)"},
     slot(&PV::NITPRI, &FlowCase::NITPRI),
     [](const ProblemSettings& s) { return s.values.NITPRI >= 1 ? nullptr : "the print interval must be at least 1"; }},
    {{"NSTPRI", "output", "NSTPRI", 112, I, "Print the field tables every NSTPRI time steps (at least 1)"},
     slot(&PV::NSTPRI, &FlowCase::NSTPRI),
     [](const ProblemSettings& s) { return s.values.NSTPRI >= 1 ? nullptr : "the print interval must be at least 1"; }},
    {{"RDFLD", "output", "RDFLD", 114, L, "Read a flow field flag RDFLD (kept, not acted on)"},
     slot(&PV::RDFLD, &FlowCase::RDFLD)},
    {{"FLDIN", "output", "FLDIN", 116, N, "Flow field to read FLDIN (up to 12 characters)"},
     slot(&PV::FLDIN, &FlowCase::FLDIN)},
    {{"SVFLD", "output", "SVFLD", 118, L, "Save the flow field after every solve SVFLD (T/F)"},
     slot(&PV::SVFLD, &FlowCase::SVFLD)},
    {{"FLDOUT", "output", "FLDOUT", 120, N, "Flow field to save FLDOUT (up to 12 characters)"},
     slot(&PV::FLDOUT, &FlowCase::FLDOUT)},
    {{"REPFIL", "output", "REPFIL", 122, N,
      "Report file REPFIL (12 characters; the part before . names the data files)"},
     slot(&PV::REPFIL, &FlowCase::REPFIL)},
    {{"OUTVEL", "output", "OUTVEL", 124, L, "Write the velocity data file .VEL after a solve OUTVEL (T/F)"},
     slot(&PV::OUTVEL, &FlowCase::OUTVEL)},
    {{"OUTPRS", "output", "OUTPRS", 126, L, "Write the pressure data file .PRS after a solve OUTPRS (T/F)"},
     slot(&PV::OUTPRS, &FlowCase::OUTPRS)},
    {{"OUTTMP", "output", "OUTTMP", 128, L, "Write the temperature data file .TMP after a solve OUTTMP (T/F)"},
     slot(&PV::OUTTMP, &FlowCase::OUTTMP)},
};

constexpr int kCount = static_cast<int>(std::size(kSettings));

const Entry& entry(int k) { return kSettings[k]; }

int indexOf(float PV::*member) {
  for (int k = 0; k < kCount; ++k) {
    const Slot<float>* f = std::get_if<Slot<float>>(&entry(k).target);
    if (f && f->read == member) return k;
  }
  return 0;
}

// What relates values beyond one entry's check.
void checkRelations(const ProblemSettings& s) {
  if (!anyWallMoves(wallsOf(s)) && !rayleighInForce(s)) {
    const Origin& lid = originOf(s, &PV::UTOP);
    if (lid.source != 0)
      refuse(lid, lid.key + ": the lid velocity must not be 0 when no other wall moves (and no RAYLEIGH is given)");
    refuse(Origin{0, s.file, 0, ""}, "no wall moves and no RAYLEIGH is given: nothing drives a flow");
  }
}

// Gravity's direction (GX, GY) from its angle: exactly along an axis for the multiples
// of 90 degrees, so that the default is (0, -1) and the buoyancy keeps its bits.
void gravityDirection(float angle, float& GX, float& GY) {
  const double turns = std::fmod(static_cast<double>(angle), 360.0);
  const double a = turns < 0.0 ? turns + 360.0 : turns;
  constexpr double kAxes[4][2] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
  for (int q = 0; q < 4; ++q) {
    if (a == 90.0 * q) {
      GX = static_cast<float>(kAxes[q][0]);
      GY = static_cast<float>(kAxes[q][1]);
      return;
    }
  }
  const double r = a * 3.14159265358979323846 / 180.0;
  GX = static_cast<float>(std::cos(r));
  GY = static_cast<float>(std::sin(r));
}

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& ch : u) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return u;
}

// Letters inserted, removed or changed to turn a into b.
std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

ProblemSettings::ProblemSettings() : origins(static_cast<std::size_t>(kCount)) {}

int settingCount() { return kCount; }
const Setting& setting(int k) { return entry(k).setting; }

std::optional<int> findSetting(std::string_view name) {
  const std::string u = upper(name);
  for (int k = 0; k < kCount; ++k) {
    const Setting& s = setting(k);
    if (u == upper(s.name) || u == upper(std::string(s.table) + "." + std::string(s.key))) return k;
  }
  return std::nullopt;
}

int nearestSetting(std::string_view name) {
  const std::string u = upper(name);
  int best = 0;
  std::size_t fewest = std::string::npos;
  for (int k = 0; k < kCount; ++k) {
    const Setting& st = setting(k);
    const std::size_t d = std::min(editDistance(u, upper(st.name)),
                                   editDistance(u, upper(std::string(st.table) + "." + std::string(st.key))));
    if (d < fewest) fewest = d, best = k;
  }
  return best;
}

const char* kindName(SettingKind kind) {
  switch (kind) {
    case SettingKind::Real:
      return "a real number";
    case SettingKind::Integer:
      return "an integer";
    case SettingKind::Logical:
      return "a logical value (T or F)";
    case SettingKind::Name:
      return "a name";
  }
  return "a value";
}

bool readSettingText(std::string_view text, SettingKind kind, SettingValue& v) {
  switch (kind) {
    case SettingKind::Real: {
      float x = 0.0F;
      if (!readReal(text, x)) return false;
      v = x;
      return true;
    }
    case SettingKind::Integer: {
      int n = 0;
      if (!readInt(text, n)) return false;
      v = n;
      return true;
    }
    case SettingKind::Logical: {
      bool b = false;
      if (!readLogical(text, b)) return false;
      v = b;
      return true;
    }
    case SettingKind::Name:
      v = Text12(text);
      return true;
  }
  return false;
}

bool inForce(const ProblemSettings& s, int k) {
  const InForce f = entry(k).inForce;
  return f ? f(s) : s.given(k);
}

SettingValue settingValue(const ProblemValues& p, int k) {
  return std::visit([&](auto s) -> SettingValue { return p.*s.read; }, entry(k).target);
}

void putSetting(ProblemSettings& s, int k, const SettingValue& v, Origin o) {
  std::visit(
      [&](auto slot) {
        using T = std::remove_reference_t<decltype(s.values.*slot.read)>;
        s.values.*slot.read = std::get<T>(v);
      },
      entry(k).target);
  s.origins[static_cast<std::size_t>(k)] = std::move(o);
}

void applyAssignments(ProblemSettings& s, const std::vector<std::string>& assignments) {
  if (assignments.empty()) return;
  const int source = ++s.sources;
  for (const std::string& a : assignments) {
    const Origin here{source, "", 0, ""};
    const std::size_t eq = a.find('=');
    const std::string_view name = std::string_view(a).substr(0, eq);
    if (eq == std::string::npos) refuse(here, "expected NAME=VALUE, found " + quotedValue(a));
    const std::optional<int> k = findSetting(name);
    if (!k) refuse(here, "unknown setting " + std::string(name) + " (did you mean " +
                             std::string(setting(nearestSetting(name)).name) + "?)");
    const Setting& st = setting(*k);
    const std::string_view text = std::string_view(a).substr(eq + 1);
    SettingValue v;
    if (!readSettingText(text, st.kind, v))
      refuse(here, std::string("expected ") + kindName(st.kind) + " for " + std::string(st.name) + ", found " +
                       quotedValue(text));
    if (st.kind == SettingKind::Name && text.size() > static_cast<std::size_t>(Text12::size()))
      refuse(here, std::string(st.name) + ": a name has at most 12 characters, found " + quotedValue(text));
    putSetting(s, *k, v, Origin{source, "", 0, std::string(st.name)});
  }
}

void checkSettings(const ProblemSettings& s) {
  for (int k = 0; k < kCount; ++k) {
    const Entry& e = entry(k);
    if (!s.given(k)) {
      if (e.needed(s))
        refuse(Origin{0, s.file, 0, ""}, std::string(e.setting.table) + "." + std::string(e.setting.key) + " is missing");
      continue;
    }
    if (!e.check) continue;
    if (const char* wrong = e.check(s)) {
      const Origin& o = s.origins[static_cast<std::size_t>(k)];
      refuse(o, o.key + ": " + wrong);
    }
  }
  checkRelations(s);
}

void applySettings(FlowCase& c, const ProblemSettings& s) {
  for (const Entry& e : kSettings)
    std::visit(
        [&](auto slot) {
          if (slot.store) c.*slot.store = s.values.*slot.read;
        },
        e.target);
  DOGRID(c);
  c.INPRO = false;
  const bool rayleigh = rayleighInForce(s);
  if (rayleigh) c.GRNUM = s.values.RAYLEIGH / c.PRANDL;
  c.RANUM = rayleigh ? s.values.RAYLEIGH : c.GRNUM * c.PRANDL;
  const Walls walls = wallsOf(s);
  if (anyWallMoves(walls)) {
    c.VISREF = referenceSpeed(walls) * c.LBOX / c.RENUM;
  } else {
    c.RENUM = 1.0F / c.PRANDL;
    c.VISREF = c.PRANDL * c.LBOX;
  }
  c.WALLS = walls;
  gravityDirection(s.values.gravityAngle, c.GRAVX, c.GRAVY);
  c.DENREF = 1.0F;
}

std::string quotedValue(std::string_view s) {
  constexpr std::size_t kShown = 40;
  std::string q = "\"";
  for (char c : s.substr(0, kShown)) q += (c >= 32 && c < 127) ? c : '?';  // keep the terminal sane
  if (s.size() > kShown) q += "...";
  return q + "\"";
}

void refuse(const Origin& o, const std::string& what) {
  if (o.file.empty()) throw FileError("--set", what);
  throw FileError(o.file, (o.line > 0 ? "line " + std::to_string(o.line) + ": " : std::string()) + what);
}

}  // namespace kav
