#pragma once
// File units and window numbers; a window number is also the unit writing into it.

namespace kav {

struct Units {
  static constexpr int LUPROB = 1;
  static constexpr int LUREP = 3;
  static constexpr int LUFLD = 4;
  static constexpr int WCALC = 6;
  static constexpr int WHELP = 7;
  static constexpr int WMSG = 8;
  static constexpr int WSEL = 9;
  static constexpr int WBACK = 10;
  static constexpr int WABOUT = 11;
  static constexpr int WINPUT = 15;
  static constexpr int WDIR = 16;
  static constexpr int WFNAME = 17;
  static constexpr int WPICK = 18;
  static constexpr int WMAIN = 12;
  static constexpr int WSUB = 13;
  static constexpr int WEDIT = 14;
};

constexpr int LUPROB = Units::LUPROB;
inline constexpr const char* kProblemFile = "PROB.INP";  // what unit LUPROB reads
constexpr int LUREP = Units::LUREP;
constexpr int LUFLD = Units::LUFLD;
constexpr int WCALC = Units::WCALC;
constexpr int WHELP = Units::WHELP;
constexpr int WMSG = Units::WMSG;
constexpr int WSEL = Units::WSEL;
constexpr int WBACK = Units::WBACK;
constexpr int WABOUT = Units::WABOUT;
constexpr int WINPUT = Units::WINPUT;
constexpr int WDIR = Units::WDIR;
constexpr int WFNAME = Units::WFNAME;
constexpr int WPICK = Units::WPICK;
constexpr int WMAIN = Units::WMAIN;
constexpr int WSUB = Units::WSUB;
constexpr int WEDIT = Units::WEDIT;

}  // namespace kav
