#pragma once
// The state of one case: its groups, each at its start-up values, make one FlowCase
// whose members keep the groups' names (c.UVEL(I, J), c.NPTX).
#include "common/fixedarray.hpp"
#include "common/fixedtext.hpp"
#include "core/caseparams.hpp"

namespace kav {

using Text12 = Text<12>;
using Text21 = Text<21>;

// Grid and derived geometry.
struct GridGeo {
  bool AXISYM = false;
  int NPTX = 3;
  int NPTY = 3;
  int NPTXM1 = 0;
  int NPTYM1 = 0;
  Line XNODE = startNodes();
  Line YNODE = startNodes();
  Line XSTAGU, YSTAGV, RADN, RADV, RADVM;
  Line DXE, DXW, DXEU, DXWU, CVDX, CVDXU;
  Line DYN, DYS, DYNV, DYSV, CVDY, CVDYV;

  static Line startNodes() {
    Line x;
    x(1) = -0.5F;
    x(2) = 0.5F;
    x(3) = 1.5F;
    return x;
  }
};

// Time marching.
struct TimeCtl {
  bool STEADY = true;
  int NTSMAX = 1;
  int NTSTEP = 0;
  float DTSTEP = 1.0F;
  float TIMEV = 0.0F;
};

// Equation switches and flow fields.
struct FlowFld {
  bool INCALU = false, INCALV = false, INCALP = false, INCALT = false;
  Field UVEL, VVEL, PRESS, PCORR, TEMP, UVELO, VVELO, TEMPO, STRFN;
};

// The assembled linear system of the equation being solved.
struct Coeffs {
  Field COEFP, COEFN, COEFS, COEFE, COEFW, SRCCON, SRCLIN, DCOEFU, DCOEFV;
};

// Fluid properties.
struct FluidPr {
  bool INPRO = true;
  float VISREF = 1.0F;
  float DENREF = 1.0F;
  float PRANDL = 1.0F;
  Field DENS, DENSO, VISC, DIFT;
};

// Outer iterations and run state.
struct IterCtl {
  int MAXIT = 1;
  int NITER = 0;
  float SORMAX = 1.0E-6F;
  float RNORMM = 1.0F, RNORMU = 1.0F, RNORMV = 1.0F, RNORMT = 1.0F;
  float RESU = 0.0F, RESV = 0.0F, RESM = 0.0F, REST = 0.0F;
  bool FRESH = true;
  bool REINIT = true;
};

// Under-relaxation factors.
struct Relax {
  float URFU = 1.0F, URFV = 1.0F, URFP = 1.0F, URFT = 1.0F;
};

// Pressure reference node.
struct PrefPt {
  int IPREF = 2, JPREF = 2;
};

// Choice of linear solver: 1 line-by-line, 2 strongly implicit, other: not solved.
struct SolvSel {
  int ISOLU = 1, ISOLV = 1, ISOLP = 1, ISOLT = 1;
  float SIPALF = 1.0F;
};

// Convection scheme of U, V and T: the hybrid one, or a second-order one entering by
// deferred correction on the hybrid operator.
enum class Convection { Hybrid, Central, Quick };
struct SchemeSel {
  Convection SCHEME = Convection::Hybrid;
};

// Line-solver limits.
struct Sweeps {
  int LITERU = 1, LITERV = 1, LITERP = 1, LITERT = 1;
  float TOLU = 1.0E-6F, TOLV = 1.0E-6F, TOLP = 1.0E-6F, TOLT = 1.0E-6F;
};

// Report and output settings.
struct RepCtl {
  Text21 TITLU = "*-*- U- VELOCITY -*-*";
  Text21 TITLV = "*-*- V- VELOCITY -*-*";
  Text21 TITLP = "*-*-*- PRESSURE *-*-*";
  Text21 TITLT = "*-*- TEMPERATURE -*-*";
  bool RDFLD = false, SVFLD = false, OUTVEL = false, OUTPRS = false, OUTTMP = false;
  int IMON = 2, JMON = 2;
  int NITPRI = 1, NSTPRI = 1;
  Text12 REPFIL = "RESULT.";
  Text12 FLDIN = "PHIDAT.";
  Text12 FLDOUT = "PHIDAT.";
};

struct Consts {
  static constexpr float BIG = 1.0E30F;
  static constexpr float SMALL = 1.0E-30F;
  static constexpr float PI = 3.14159265F;
};

// Work arrays of the strongly implicit solver.
struct SipWork {
  Field UE, UV, W, DEL, R, AD;
};

// Work arrays of the line solver and the residual sums, sized with the rest.
struct LineWork {
  Field PI, TI;        // recurrence factors of the north-south lines
  Field PJ, TJ;        // of the west-east lines
  Line Q;              // one line's forward values
  Field ABSRES;        // |r| of each cell, summed after the cell loop
};

// One case: the flow state, the case's own values and the solvers' work arrays, each
// array of the grid capacity in force when the case is made.
struct FlowCase : GridGeo, TimeCtl, FlowFld, Coeffs, FluidPr, IterCtl, Relax, PrefPt, SolvSel, SchemeSel, Sweeps,
                  RepCtl, CasePar, GridPar {
  SipWork SIPWORK;
  LineWork LINEWORK;
};

inline FlowCase FLOWCASE;

inline GridGeo& GRIDGEO = FLOWCASE;
inline TimeCtl& TIMECTL = FLOWCASE;
inline FlowFld& FLOWFLD = FLOWCASE;
inline Coeffs& COEFFS = FLOWCASE;
inline FluidPr& FLUIDPR = FLOWCASE;
inline IterCtl& ITERCTL = FLOWCASE;
inline Relax& RELAX = FLOWCASE;
inline PrefPt& PREFPT = FLOWCASE;
inline SolvSel& SOLVSEL = FLOWCASE;
inline SchemeSel& SCHEMESEL = FLOWCASE;
inline Sweeps& SWEEPS = FLOWCASE;
inline RepCtl& REPCTL = FLOWCASE;
inline SipWork& SIPWORK = FLOWCASE.SIPWORK;
inline LineWork& LINEWORK = FLOWCASE.LINEWORK;
inline CasePar& CASEPAR = FLOWCASE;
inline GridPar& GRIDPAR = FLOWCASE;

// Members by name.
inline bool& AXISYM = GRIDGEO.AXISYM;
inline int& NPTX = GRIDGEO.NPTX;
inline int& NPTY = GRIDGEO.NPTY;
inline int& NPTXM1 = GRIDGEO.NPTXM1;
inline int& NPTYM1 = GRIDGEO.NPTYM1;
inline Line& XNODE = GRIDGEO.XNODE;
inline Line& YNODE = GRIDGEO.YNODE;
inline Line& XSTAGU = GRIDGEO.XSTAGU;
inline Line& YSTAGV = GRIDGEO.YSTAGV;
inline Line& RADN = GRIDGEO.RADN;
inline Line& RADV = GRIDGEO.RADV;
inline Line& RADVM = GRIDGEO.RADVM;
inline Line& DXE = GRIDGEO.DXE;
inline Line& DXW = GRIDGEO.DXW;
inline Line& DXEU = GRIDGEO.DXEU;
inline Line& DXWU = GRIDGEO.DXWU;
inline Line& CVDX = GRIDGEO.CVDX;
inline Line& CVDXU = GRIDGEO.CVDXU;
inline Line& DYN = GRIDGEO.DYN;
inline Line& DYS = GRIDGEO.DYS;
inline Line& DYNV = GRIDGEO.DYNV;
inline Line& DYSV = GRIDGEO.DYSV;
inline Line& CVDY = GRIDGEO.CVDY;
inline Line& CVDYV = GRIDGEO.CVDYV;

inline bool& STEADY = TIMECTL.STEADY;
inline int& NTSMAX = TIMECTL.NTSMAX;
inline int& NTSTEP = TIMECTL.NTSTEP;
inline float& DTSTEP = TIMECTL.DTSTEP;
inline float& TIMEV = TIMECTL.TIMEV;

inline bool& INCALU = FLOWFLD.INCALU;
inline bool& INCALV = FLOWFLD.INCALV;
inline bool& INCALP = FLOWFLD.INCALP;
inline bool& INCALT = FLOWFLD.INCALT;
inline Field& UVEL = FLOWFLD.UVEL;
inline Field& VVEL = FLOWFLD.VVEL;
inline Field& PRESS = FLOWFLD.PRESS;
inline Field& PCORR = FLOWFLD.PCORR;
inline Field& TEMP = FLOWFLD.TEMP;
inline Field& UVELO = FLOWFLD.UVELO;
inline Field& VVELO = FLOWFLD.VVELO;
inline Field& TEMPO = FLOWFLD.TEMPO;
inline Field& STRFN = FLOWFLD.STRFN;

inline Field& COEFP = COEFFS.COEFP;
inline Field& COEFN = COEFFS.COEFN;
inline Field& COEFS = COEFFS.COEFS;
inline Field& COEFE = COEFFS.COEFE;
inline Field& COEFW = COEFFS.COEFW;
inline Field& SRCCON = COEFFS.SRCCON;
inline Field& SRCLIN = COEFFS.SRCLIN;
inline Field& DCOEFU = COEFFS.DCOEFU;
inline Field& DCOEFV = COEFFS.DCOEFV;

inline bool& INPRO = FLUIDPR.INPRO;
inline float& VISREF = FLUIDPR.VISREF;
inline float& DENREF = FLUIDPR.DENREF;
inline float& PRANDL = FLUIDPR.PRANDL;
inline Field& DENS = FLUIDPR.DENS;
inline Field& DENSO = FLUIDPR.DENSO;
inline Field& VISC = FLUIDPR.VISC;
inline Field& DIFT = FLUIDPR.DIFT;

inline int& MAXIT = ITERCTL.MAXIT;
inline int& NITER = ITERCTL.NITER;
inline float& SORMAX = ITERCTL.SORMAX;
inline float& RNORMM = ITERCTL.RNORMM;
inline float& RNORMU = ITERCTL.RNORMU;
inline float& RNORMV = ITERCTL.RNORMV;
inline float& RNORMT = ITERCTL.RNORMT;
inline float& RESU = ITERCTL.RESU;
inline float& RESV = ITERCTL.RESV;
inline float& RESM = ITERCTL.RESM;
inline float& REST = ITERCTL.REST;
inline bool& FRESH = ITERCTL.FRESH;
inline bool& REINIT = ITERCTL.REINIT;

inline float& URFU = RELAX.URFU;
inline float& URFV = RELAX.URFV;
inline float& URFP = RELAX.URFP;
inline float& URFT = RELAX.URFT;

inline int& IPREF = PREFPT.IPREF;
inline int& JPREF = PREFPT.JPREF;

inline int& ISOLU = SOLVSEL.ISOLU;
inline int& ISOLV = SOLVSEL.ISOLV;
inline int& ISOLP = SOLVSEL.ISOLP;
inline int& ISOLT = SOLVSEL.ISOLT;
inline float& SIPALF = SOLVSEL.SIPALF;

inline Convection& SCHEME = SCHEMESEL.SCHEME;

inline int& LITERU = SWEEPS.LITERU;
inline int& LITERV = SWEEPS.LITERV;
inline int& LITERP = SWEEPS.LITERP;
inline int& LITERT = SWEEPS.LITERT;
inline float& TOLU = SWEEPS.TOLU;
inline float& TOLV = SWEEPS.TOLV;
inline float& TOLP = SWEEPS.TOLP;
inline float& TOLT = SWEEPS.TOLT;

inline Text21& TITLU = REPCTL.TITLU;
inline Text21& TITLV = REPCTL.TITLV;
inline Text21& TITLP = REPCTL.TITLP;
inline Text21& TITLT = REPCTL.TITLT;
inline bool& RDFLD = REPCTL.RDFLD;
inline bool& SVFLD = REPCTL.SVFLD;
inline bool& OUTVEL = REPCTL.OUTVEL;
inline bool& OUTPRS = REPCTL.OUTPRS;
inline bool& OUTTMP = REPCTL.OUTTMP;
inline int& IMON = REPCTL.IMON;
inline int& JMON = REPCTL.JMON;
inline int& NITPRI = REPCTL.NITPRI;
inline int& NSTPRI = REPCTL.NSTPRI;
inline Text12& REPFIL = REPCTL.REPFIL;
inline Text12& FLDIN = REPCTL.FLDIN;
inline Text12& FLDOUT = REPCTL.FLDOUT;

inline float& UTOP = CASEPAR.UTOP;
inline float& HBOX = CASEPAR.HBOX;
inline float& LBOX = CASEPAR.LBOX;
inline float& RENUM = CASEPAR.RENUM;
inline float& GRNUM = CASEPAR.GRNUM;
inline float& RANUM = CASEPAR.RANUM;
inline float& TBOT = CASEPAR.TBOT;
inline float& TTOP = CASEPAR.TTOP;
inline float& XSTRCH = GRIDPAR.XSTRCH;
inline float& YSTRCH = GRIDPAR.YSTRCH;

constexpr float BIG = Consts::BIG;
constexpr float SMALL = Consts::SMALL;
constexpr float PI = Consts::PI;

// Puts every group back to its start-up values; the arrays take the grid capacity in
// force.
void resetFlowState();

// Makes N nodes in each direction the grid capacity (at least 3) and rebuilds every
// group with arrays of that size, at its start-up values.
void setGridCapacity(int N);

}  // namespace kav
