#pragma once
// The state of one case: its groups, each at its start-up values, make one FlowCase
// whose members keep the groups' names (c.UVEL(I, J), c.NPTX).
#include "common/fixedarray.hpp"
#include "common/fixedtext.hpp"
#include "core/caseparams.hpp"
#include "core/history.hpp"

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

// One case: the flow state, the case's own values, the solvers' work arrays, each array
// of the grid capacity in force when the case is made, and the run's residual history.
struct FlowCase : GridGeo, TimeCtl, FlowFld, Coeffs, FluidPr, IterCtl, Relax, PrefPt, SolvSel, SchemeSel, Sweeps,
                  RepCtl, CasePar, GridPar {
  SipWork SIPWORK;
  LineWork LINEWORK;
  ResidualHistory HISTORY;
};

constexpr float BIG = Consts::BIG;
constexpr float SMALL = Consts::SMALL;
constexpr float PI = Consts::PI;

}  // namespace kav
