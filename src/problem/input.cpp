#include "problem/input.hpp"

#include <cmath>
#include <string_view>
#include <variant>

#include "common/error.hpp"
#include "common/freeformat.hpp"
#include "common/regularfile.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"
#include "problem/grid.hpp"

namespace kav {
namespace {

// Everything the file holds, read here first and copied into the live state only
// when the whole file has been read and found sound.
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
  Text12 FLDIN;
  bool SVFLD;
  Text12 FLDOUT, REPFIL;
  bool OUTVEL, OUTPRS, OUTTMP;
};

using PV = ProblemValues;
using Target = std::variant<float PV::*, int PV::*, bool PV::*, Text12 PV::*>;
// A check returns what is wrong with a value just read, or nullptr.
using Check = const char* (*)(const PV&);

struct Entry {
  int line;  // its line in a file without blank value lines
  const char* name;
  Target target;
  Check check = nullptr;
};

const char* positive(float v, const char* what) { return v > 0.0F ? nullptr : what; }
// With 3 nodes a direction has one interior line, and its pressure correction is singular.
const char* atLeast4Nodes(int n) { return n >= 4 ? nullptr : "the node count must be at least 4"; }
const char* interior(int v, int count, const char* what) {
  return (v >= 2 && v <= count - 1) ? nullptr : what;
}

// The layout of the file: every value line, in the order it is read. Lines not
// listed (title, headings, labels) are skipped unread.
const Entry kLayout[] = {
    {6, "LBOX", &PV::LBOX, [](const PV& p) { return positive(p.LBOX, "the cavity width must be above 0"); }},
    {8, "HBOX", &PV::HBOX, [](const PV& p) { return positive(p.HBOX, "the cavity height must be above 0"); }},
    {10, "UTOP", &PV::UTOP,
     [](const PV& p) { return p.UTOP != 0.0F ? nullptr : "the lid velocity must not be 0"; }},
    {12, "TTOP", &PV::TTOP},
    {14, "TBOT", &PV::TBOT},
    {17, "AXISYM", &PV::AXISYM},
    {19, "NPTX", &PV::NPTX,
     [](const PV& p) { return atLeast4Nodes(p.NPTX); }},
    {21, "NPTY", &PV::NPTY,
     [](const PV& p) { return atLeast4Nodes(p.NPTY); }},
    {23, "XSTRCH", &PV::XSTRCH},
    {25, "YSTRCH", &PV::YSTRCH},
    {28, "STEADY", &PV::STEADY},
    {30, "NTSMAX", &PV::NTSMAX},
    {32, "DTSTEP", &PV::DTSTEP,
     [](const PV& p) {
       return (p.STEADY || p.DTSTEP > 0.0F) ? nullptr
                                            : "the time step of a time-marching problem must be above 0";
     }},
    {35, "INCALU", &PV::INCALU},
    {37, "INCALV", &PV::INCALV},
    {39, "INCALP", &PV::INCALP},
    {41, "INCALT", &PV::INCALT},
    {44, "RENUM", &PV::RENUM, [](const PV& p) { return positive(p.RENUM, "the Reynolds number must be above 0"); }},
    {46, "GRNUM", &PV::GRNUM},
    {48, "PRANDL", &PV::PRANDL, [](const PV& p) { return positive(p.PRANDL, "the Prandtl number must be above 0"); }},
    {51, "MAXIT", &PV::MAXIT},
    {53, "SORMAX", &PV::SORMAX},
    {55, "RNORMM", &PV::RNORMM},
    {57, "RNORMU", &PV::RNORMU},
    {59, "RNORMV", &PV::RNORMV},
    {61, "RNORMT", &PV::RNORMT},
    {64, "URFU", &PV::URFU, [](const PV& p) { return positive(p.URFU, "a relaxation factor must be above 0"); }},
    {66, "URFV", &PV::URFV, [](const PV& p) { return positive(p.URFV, "a relaxation factor must be above 0"); }},
    {68, "URFP", &PV::URFP, [](const PV& p) { return positive(p.URFP, "a relaxation factor must be above 0"); }},
    {70, "URFT", &PV::URFT, [](const PV& p) { return positive(p.URFT, "a relaxation factor must be above 0"); }},
    {73, "IPREF", &PV::IPREF,
     [](const PV& p) { return interior(p.IPREF, p.NPTX, "the node must lie inside the cavity (2 to NPTX-1)"); }},
    {75, "JPREF", &PV::JPREF,
     [](const PV& p) { return interior(p.JPREF, p.NPTY, "the node must lie inside the cavity (2 to NPTY-1)"); }},
    {78, "ISOLU", &PV::ISOLU},
    {80, "ISOLV", &PV::ISOLV},
    {82, "ISOLP", &PV::ISOLP},
    {84, "ISOLT", &PV::ISOLT},
    {86, "SIPALF", &PV::SIPALF},
    {89, "LITERU", &PV::LITERU},
    {91, "LITERV", &PV::LITERV},
    {93, "LITERP", &PV::LITERP},
    {95, "LITERT", &PV::LITERT},
    {97, "TOLU", &PV::TOLU},
    {99, "TOLV", &PV::TOLV},
    {101, "TOLP", &PV::TOLP},
    {103, "TOLT", &PV::TOLT},
    {106, "IMON", &PV::IMON,
     [](const PV& p) { return interior(p.IMON, p.NPTX, "the node must lie inside the cavity (2 to NPTX-1)"); }},
    {108, "JMON", &PV::JMON,
     [](const PV& p) { return interior(p.JMON, p.NPTY, "the node must lie inside the cavity (2 to NPTY-1)"); }},
    {110, "NITPRI", &PV::NITPRI,
     [](const PV& p) { return p.NITPRI >= 1 ? nullptr : "the print interval must be at least 1"; }},
    {112, "NSTPRI", &PV::NSTPRI,
     [](const PV& p) { return p.NSTPRI >= 1 ? nullptr : "the print interval must be at least 1"; }},
    {114, "RDFLD", &PV::RDFLD},
    {116, "FLDIN", &PV::FLDIN},
    {118, "SVFLD", &PV::SVFLD},
    {120, "FLDOUT", &PV::FLDOUT},
    {122, "REPFIL", &PV::REPFIL},
    {124, "OUTVEL", &PV::OUTVEL},
    {126, "OUTPRS", &PV::OUTPRS},
    {128, "OUTTMP", &PV::OUTTMP},
};

std::string quoted(std::string_view s) {
  constexpr size_t kShown = 40;
  std::string q = "\"";
  for (char c : s.substr(0, kShown)) q += (c >= 32 && c < 127) ? c : '?';  // keep the terminal sane
  if (s.size() > kShown) q += "...";
  return q + "\"";
}

class LineReader {
 public:
  LineReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

  // Reads the next line; false at the end of the file. CR LF and LF both end a line.
  bool next() {
    if (!std::getline(in_, text_)) return false;
    if (!text_.empty() && text_.back() == '\r') text_.pop_back();
    ++number_;
    return true;
  }

  void skip(int n, const char* name, const char* kind) {
    for (int i = 0; i < n; ++i)
      if (!next()) endOfFile(name, kind);
  }

  // The first item of the next non-blank line: a free-format read skips blank lines.
  std::string_view item(const char* name, const char* kind) {
    for (;;) {
      if (!next()) endOfFile(name, kind);
      if (isBlankLine(text_)) continue;
      return firstItem(text_);
    }
  }

  // Columns 1 to 12 exactly as they stand.
  Text12 name(const char* name) {
    if (!next()) endOfFile(name, "a name");
    return Text12(text_);
  }

  int number() const { return number_; }

  [[noreturn]] void fail(const std::string& what) const {
    throw FileError(name_, "line " + std::to_string(number_) + ": " + what);
  }
  [[noreturn]] void wrongKind(const char* name, const char* kind, std::string_view found) const {
    fail(std::string("expected ") + kind + " for " + name + ", found " + quoted(found.empty() ? text_ : found));
  }
  [[noreturn]] void endOfFile(const char* name, const char* kind) const {
    throw FileError(name_, "line " + std::to_string(number_ + 1) + ": expected " + kind + " for " + name +
                               ", found the end of the file");
  }

 private:
  std::istream& in_;
  std::string name_;
  std::string text_;
  int number_ = 0;
};

// where, when given, gets the line of each value.
ProblemValues readAll(std::istream& in, const std::string& name, std::vector<ValueLine>* where = nullptr) {
  ProblemValues p{};
  LineReader r(in, name);
  int line = 0;
  for (const Entry& e : kLayout) {
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(p.*member)>;
          const char* kind = std::is_same_v<T, float>  ? "a real number"
                             : std::is_same_v<T, int>  ? "an integer"
                             : std::is_same_v<T, bool> ? "a logical value (T or F)"
                                                       : "a name";
          r.skip(e.line - line - 1, e.name, kind);
          if constexpr (std::is_same_v<T, Text12>) {
            p.*member = r.name(e.name);
          } else {
            std::string_view item = r.item(e.name, kind);
            bool ok = false;
            if constexpr (std::is_same_v<T, float>) ok = readReal(item, p.*member);
            if constexpr (std::is_same_v<T, int>) ok = readInt(item, p.*member);
            if constexpr (std::is_same_v<T, bool>) ok = readLogical(item, p.*member);
            if (!ok) r.wrongKind(e.name, kind, item);
          }
        },
        e.target);
    if (where) where->push_back({e.name, r.number()});
    if (e.check) {
      if (const char* wrong = e.check(p)) r.fail(std::string(e.name) + ": " + wrong);
    }
    line = e.line;
  }
  return p;
}

void apply(const ProblemValues& p) {
  LBOX = p.LBOX;
  HBOX = p.HBOX;
  UTOP = p.UTOP;
  TTOP = p.TTOP;
  TBOT = p.TBOT;
  AXISYM = p.AXISYM;
  NPTX = p.NPTX;
  NPTY = p.NPTY;
  XSTRCH = p.XSTRCH;
  YSTRCH = p.YSTRCH;
  DOGRID();
  STEADY = p.STEADY;
  NTSMAX = p.NTSMAX;
  DTSTEP = p.DTSTEP;
  INCALU = p.INCALU;
  INCALV = p.INCALV;
  INCALP = p.INCALP;
  INCALT = p.INCALT;
  RENUM = p.RENUM;
  GRNUM = p.GRNUM;
  PRANDL = p.PRANDL;
  INPRO = false;
  RANUM = GRNUM * PRANDL;
  VISREF = std::fabs(UTOP) * LBOX / RENUM;  // the lid may move either way
  DENREF = 1.0F;
  MAXIT = p.MAXIT;
  SORMAX = p.SORMAX;
  RNORMM = p.RNORMM;
  RNORMU = p.RNORMU;
  RNORMV = p.RNORMV;
  RNORMT = p.RNORMT;
  URFU = p.URFU;
  URFV = p.URFV;
  URFP = p.URFP;
  URFT = p.URFT;
  IPREF = p.IPREF;
  JPREF = p.JPREF;
  ISOLU = p.ISOLU;
  ISOLV = p.ISOLV;
  ISOLP = p.ISOLP;
  ISOLT = p.ISOLT;
  SIPALF = p.SIPALF;
  LITERU = p.LITERU;
  LITERV = p.LITERV;
  LITERP = p.LITERP;
  LITERT = p.LITERT;
  TOLU = p.TOLU;
  TOLV = p.TOLV;
  TOLP = p.TOLP;
  TOLT = p.TOLT;
  IMON = p.IMON;
  JMON = p.JMON;
  NITPRI = p.NITPRI;
  NSTPRI = p.NSTPRI;
  RDFLD = p.RDFLD;
  FLDIN = p.FLDIN;
  SVFLD = p.SVFLD;
  FLDOUT = p.FLDOUT;
  REPFIL = p.REPFIL;
  OUTVEL = p.OUTVEL;
  OUTPRS = p.OUTPRS;
  OUTTMP = p.OUTTMP;
}

}  // namespace

void readProblem(std::istream& in, const std::string& name) { apply(readAll(in, name)); }

std::vector<ValueLine> checkProblem(std::istream& in, const std::string& name) {
  std::vector<ValueLine> where;
  readAll(in, name, &where);
  return where;
}

void INPUT() {
  // Opened without blocking and checked to be a regular file: a pipe, a folder or a
  // device of the name is refused by what it is.
  ReadStream in(kProblemFile);
  readProblem(in, kProblemFile);
}

}  // namespace kav
