#pragma once
// Every named value of a problem in one table: its name (what --set, the sweep and the
// messages call it), where a case file keeps it, its line in the problem file, its kind,
// the check the reader makes of it and the label that says what it is. The problem file,
// a case file and --set each fill a ProblemSettings; the checks run once every source is
// in, before anything of a case changes.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/fixedtext.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

enum class SettingKind { Real, Integer, Logical, Name };

struct Setting {
  std::string_view name;   // RENUM, NPTX, ...
  std::string_view table;  // the case file's table that holds it: fluid, grid, ...
  std::string_view key;    // its key in that table
  int line;                // its line in a problem file without blank value lines; 0: none
  SettingKind kind;
  std::string_view label;  // what it is, in the words of the problem file's label line
};

using SettingValue = std::variant<float, int, bool, Text<12>>;

// Where a value came from: named in every message about it.
struct Origin {
  int source = 0;    // 0: not given; else the source's place in the order they were applied
  std::string file;  // empty: the command line (--set)
  int line = 0;      // 0: no line to name
  std::string key;   // as that source spells it
};

// Everything a problem holds, as read, before it is copied into a case.
struct ProblemValues {
  float LBOX, HBOX, UTOP, TTOP, TBOT;
  bool AXISYM;
  int NPTX, NPTY;
  float XSTRCH, YSTRCH;
  bool STEADY;
  int NTSMAX;
  float DTSTEP;
  bool INCALU, INCALV, INCALP, INCALT;
  float RENUM, GRNUM, PRANDL;
  int MAXIT;
  float SORMAX, RNORMM, RNORMU, RNORMV, RNORMT;
  float URFU, URFV, URFP, URFT;
  int IPREF, JPREF;
  int ISOLU, ISOLV, ISOLP, ISOLT;
  float SIPALF;
  int LITERU, LITERV, LITERP, LITERT;
  float TOLU, TOLV, TOLP, TOLT;
  int IMON, JMON, NITPRI, NSTPRI;
  bool RDFLD;
  Text<12> FLDIN;
  bool SVFLD;
  Text<12> FLDOUT, REPFIL;
  bool OUTVEL, OUTPRS, OUTTMP;
  // Beyond the problem file: the walls other than the lid and the bottom's temperature
  // (velocities along them, held temperatures, heat fluxes), and gravity's direction.
  float southVelocity, westVelocity, eastVelocity;
  float westTemperature, eastTemperature;
  float northFlux, southFlux, westFlux, eastFlux;
  float gravityAngle = -90.0F;  // degrees from +x, counter-clockwise: along -y
  float RAYLEIGH;               // instead of GRNUM: GRNUM * PRANDL
};

// A problem as its sources gave it: the values, and where each came from.
struct ProblemSettings {
  ProblemSettings();
  ProblemValues values{};
  std::vector<Origin> origins;  // one for each setting, in the table's order
  std::string file;             // the file read first, named when something is missing from it
  std::vector<std::string> title;  // the lines that say what the problem is (not read by the solver)
  int sources = 0;              // how many sources have been applied
  bool given(int k) const { return origins[static_cast<std::size_t>(k)].source != 0; }
};

int settingCount();
const Setting& setting(int k);
// The setting of that name, or of that table.key, in capitals or not; none for an
// unknown one.
std::optional<int> findSetting(std::string_view name);
// The setting whose name or table.key is nearest to name (fewest letters changed, case
// aside): what an unknown name most likely meant.
int nearestSetting(std::string_view name);

// "a real number", "an integer", "a logical value (T or F)", "a name".
const char* kindName(SettingKind kind);
// Reads text as the problem file reads a value of the kind (free format: 1.0D2, .T.);
// false when it is not one.
bool readSettingText(std::string_view text, SettingKind kind, SettingValue& v);

SettingValue settingValue(const ProblemValues& p, int k);
// Whether setting k is part of the problem as its sources left it, and so of a case
// file written from it: every value given that the problem uses (RENUM only with a wall
// moving, the later given of GRNUM and RAYLEIGH), every wall's velocity and the one of
// its temperature and heat flux it has, gravity's direction.
bool inForce(const ProblemSettings& s, int k);
// Sets setting k, which must be of v's kind, as given by origin o.
void putSetting(ProblemSettings& s, int k, const SettingValue& v, Origin o);

// NAME=VALUE from the command line, each read as the problem file reads that value; all
// of them one source, applied after those before. An unknown name is refused with the
// nearest known one. Throws FileError naming --set.
void applyAssignments(ProblemSettings& s, const std::vector<std::string>& assignments);

// Every check of the reader, in the table's order, on the values as all sources left
// them (each value of the problem file given, each sound), then what relates them: a
// wall given a temperature and a heat flux by one source, GRNUM and RAYLEIGH both by one,
// a Rayleigh number without the energy equation or without a heated wall to drive the
// flow, a lid at rest with nothing else driving it. Throws FileError naming the
// value's origin (file, line and key, or --set), or the file a value is missing from.
void checkSettings(const ProblemSettings& s);

// Copies checked values into the case, builds its grid and sets the derived values. With
// no wall moving the velocity scale is alpha/L (the unit of velocity: alpha = LBOX, the
// viscosity PRANDL LBOX), the Reynolds number of that scale 1/PRANDL; a Rayleigh number
// given sets GRNUM = RAYLEIGH/PRANDL.
void applySettings(FlowCase& c, const ProblemSettings& s);

// A value's text in a message: quoted, cut after 40 characters, what is not printable
// shown as ?.
std::string quotedValue(std::string_view s);

// The refusal of a value from origin o: FileError(file, "line N: what"), or for the
// command line FileError("--set", what).
[[noreturn]] void refuse(const Origin& o, const std::string& what);

}  // namespace kav
