#pragma once
// The state of one case: its groups, each at its start-up values, make one FlowCase
// whose members keep the groups' names (c.UVEL(I, J), c.NPTX). The groups with real
// values are templates on their real type R: FlowCase holds floats, FlowCaseD (the
// extended precision) doubles; ints, switches and texts are the same in both.
#include "common/fixedarray.hpp"
#include "common/fixedtext.hpp"
#include "core/caseparams.hpp"
#include "core/flowcasefwd.hpp"
#include "core/diagnosis.hpp"
#include "core/residualhistory.hpp"
#include "core/walls.hpp"

namespace kav {

using Text12 = Text<12>;
using Text21 = Text<21>;

// Grid and derived geometry.
template <class R>
struct BasicGridGeo {
  bool AXISYM = false;
  int NPTX = 3;
  int NPTY = 3;
  int NPTXM1 = 0;
  int NPTYM1 = 0;
  NodeArray1<R> XNODE = startNodes();
  NodeArray1<R> YNODE = startNodes();
  NodeArray1<R> XSTAGU, YSTAGV, RADN, RADV, RADVM;
  NodeArray1<R> DXE, DXW, DXEU, DXWU, CVDX, CVDXU;
  NodeArray1<R> DYN, DYS, DYNV, DYSV, CVDY, CVDYV;

  static NodeArray1<R> startNodes() {
    NodeArray1<R> x(3);
    x(1) = R(-0.5F);
    x(2) = R(0.5F);
    x(3) = R(1.5F);
    return x;
  }
};

// Time marching.
template <class R>
struct BasicTimeCtl {
  bool STEADY = true;
  int NTSMAX = 1;
  int NTSTEP = 0;
  // The time steps the run has computed to their end since it started afresh or its
  // field was loaded, and how many of them stopped at the iteration limit.
  int NTSRUN = 0;
  int NTSUNC = 0;
  R DTSTEP = 1.0F;
  R TIMEV = 0.0F;
};

// Equation switches and flow fields.
template <class R>
struct BasicFlowFld {
  bool INCALU = false, INCALV = false, INCALP = false, INCALT = false;
  NodeArray2<R> UVEL, VVEL, PRESS, PCORR, TEMP, UVELO, VVELO, TEMPO, STRFN;
};

// The assembled linear system of the equation being solved.
template <class R>
struct BasicCoeffs {
  NodeArray2<R> COEFP, COEFN, COEFS, COEFE, COEFW, SRCCON, SRCLIN, DCOEFU, DCOEFV;
};

// Fluid properties.
template <class R>
struct BasicFluidPr {
  bool INPRO = true;
  R VISREF = 1.0F;
  R DENREF = 1.0F;
  R PRANDL = 1.0F;
  NodeArray2<R> DENS, DENSO, VISC, DIFT;
};

// Outer iterations and run state.
template <class R>
struct BasicIterCtl {
  int MAXIT = 1;
  int NITER = 0;
  R SORMAX = 1.0E-6F;
  R RNORMM = 1.0F, RNORMU = 1.0F, RNORMV = 1.0F, RNORMT = 1.0F;
  R RESU = 0.0F, RESV = 0.0F, RESM = 0.0F, REST = 0.0F;
  bool FRESH = true;
  bool REINIT = true;
};

// Under-relaxation factors.
template <class R>
struct BasicRelax {
  R URFU = 1.0F, URFV = 1.0F, URFP = 1.0F, URFT = 1.0F;
};

// Pressure reference node.
struct PrefPt {
  int IPREF = 2, JPREF = 2;
};

// Choice of linear solver: 1 line-by-line, 2 strongly implicit, other: not solved.
template <class R>
struct BasicSolvSel {
  int ISOLU = 1, ISOLV = 1, ISOLP = 1, ISOLT = 1;
  R SIPALF = 1.0F;
};

// Convection scheme of U, V and T: the hybrid one, or a second-order one entering by
// deferred correction on the hybrid operator.
enum class Convection { Hybrid, Central, Quick };
struct SchemeSel {
  Convection SCHEME = Convection::Hybrid;
};

// The real type the solve runs in: single (FlowCase's own floats) or double (in a
// FlowCaseD widened from the case, narrowed back after the solve).
enum class Precision { Single, Double };
struct PrecSel {
  Precision PRECISION = Precision::Single;
};

// The outer iteration: one sweep of the equations, or a multigrid cycle of it.
struct CycleSel {
  bool MULTIGRID = false;
};

// The largest node count each way the run takes (--max-nodes): the problem's grid and a
// loaded flow field are held to it. The arrays follow the grid, not this.
constexpr int kDefaultCapacity = 48;
struct CapacitySel {
  int MAXNODES = kDefaultCapacity;
};

// Line-solver limits.
template <class R>
struct BasicSweeps {
  int LITERU = 1, LITERV = 1, LITERP = 1, LITERT = 1;
  R TOLU = 1.0E-6F, TOLV = 1.0E-6F, TOLP = 1.0E-6F, TOLT = 1.0E-6F;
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
template <class T>
struct BasicSipWork {
  NodeArray2<T> UE, UV, W, DEL, R, AD;
};

// Work arrays of the line solver and the residual sums, sized with the rest.
template <class R>
struct BasicLineWork {
  NodeArray2<R> PI, TI;  // recurrence factors of the north-south lines
  NodeArray2<R> PJ, TJ;  // of the west-east lines
  NodeArray1<R> Q;       // one line's forward values
  NodeArray2<R> ABSRES;  // |r| of each cell, summed after the cell loop
};

// The source that makes a coarse grid of a multigrid cycle solve for its finer grid's
// correction, added to each equation's assembled source while ON. Empty in a case that
// is no coarse grid.
template <class R>
struct BasicFasSource {
  bool ON = false;
  NodeArray2<R> U{0, 0}, V{0, 0}, M{0, 0}, T{0, 0};
};

template <class R>
struct BasicFlowCase;
// Every array of c (but FAS) at nx x ny nodes, the work arrays where c holds them:
// one of another size is made anew at zeros, one of that size kept as it is
// (core/casearrays.hpp).
template <class R>
void sizeArrays(BasicFlowCase<R>& c, int nx, int ny);

// One case: the flow state, the case's own values and walls, the solvers' work arrays, each array
// at the case's grid (sized again where the grid changes: the problem read, a coarse
// grid made), and the run's residual history, its recent iterations and time steps and
// what was found in them.
template <class R>
struct BasicFlowCase : BasicGridGeo<R>, BasicTimeCtl<R>, BasicFlowFld<R>, BasicCoeffs<R>, BasicFluidPr<R>,
                       BasicIterCtl<R>, BasicRelax<R>, PrefPt, BasicSolvSel<R>, SchemeSel, PrecSel, CycleSel,
                       CapacitySel, BasicSweeps<R>, RepCtl, BasicCasePar<R>, BasicGridPar<R> {
  using Real = R;
  BasicWalls<R> WALLS;
  BasicSipWork<R> SIPWORK;
  BasicLineWork<R> LINEWORK;
  BasicFasSource<R> FAS;
  ResidualHistory HISTORY;
  RecentHistory RECENT;
  SolveFindings FINDINGS;  // how the last solve ended, when it did not converge or marched in time

  BasicFlowCase() { sizeArrays(*this, this->NPTX, this->NPTY); }
};

using GridGeo = BasicGridGeo<float>;
using TimeCtl = BasicTimeCtl<float>;
using FlowFld = BasicFlowFld<float>;
using Coeffs = BasicCoeffs<float>;
using FluidPr = BasicFluidPr<float>;
using IterCtl = BasicIterCtl<float>;
using Relax = BasicRelax<float>;
using SolvSel = BasicSolvSel<float>;
using Sweeps = BasicSweeps<float>;
using SipWork = BasicSipWork<float>;
using LineWork = BasicLineWork<float>;

constexpr float BIG = Consts::BIG;
constexpr float SMALL = Consts::SMALL;
constexpr float PI = Consts::PI;

}  // namespace kav
