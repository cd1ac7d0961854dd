#pragma once
// What a case gives the solver: its initial and boundary conditions, its properties,
// its part of the report and the files a run of it writes (through the run's RunIO). The driver and the
// equations call these and know nothing else of the case. BasicCaseHooks<R> goes with
// BasicFlowCase<R>: CaseHooks with FlowCase, CaseHooksD with the double-precision case.
#include "common/runio.hpp"
#include "core/flowcasefwd.hpp"

namespace kav {

template <class R>
struct BasicCaseHooks {
  // Initial fields of a fresh run (FRESH), and the residual references.
  void (*INIT)(BasicFlowCase<R>& c);
  // Properties: when a solve starts from a new state, and after every iteration when INPRO.
  void (*PROPS)(BasicFlowCase<R>& c);
  // The case's own conditions on an equation (a source, say), once its coefficients are
  // assembled and the walls of the case's table applied, before they are relaxed and
  // solved.
  void (*MODU)(BasicFlowCase<R>& c);
  void (*MODV)(BasicFlowCase<R>& c);
  void (*MODP)(BasicFlowCase<R>& c);
  void (*MODT)(BasicFlowCase<R>& c);
  // The buoyancy force MODV adds to the V equations per unit volume and unit
  // temperature (0: no buoyancy); the multigrid cycle keeps its coarse grids fine
  // enough for it.
  R (*BUOYANCY)(const BasicFlowCase<R>& c);
  // The case's part of the report: 1 at the start of a new run, 2 after every
  // iteration, 3 after every time step, 4 at the end of a solve that ran to its end.
  void (*USROUT)(BasicFlowCase<R>& c, RunIO& io, int stage);
  // Opens the report on the run's unit LUREP; continued when the run goes on from an
  // earlier solve.
  void (*openReport)(BasicFlowCase<R>& c, RunIO& io, bool continued);
  // After a solve that ran to its end (converged or at the iteration limit), once its
  // end is told and its report closed: the saved field and the data files.
  void (*endOfRun)(BasicFlowCase<R>& c, RunIO& io);
};

using CaseHooks = BasicCaseHooks<float>;
using CaseHooksD = BasicCaseHooks<double>;

}  // namespace kav
