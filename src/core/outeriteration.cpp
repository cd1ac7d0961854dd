// One outer iteration of the SIMPLEC-type solve.
#include "core/equations.hpp"
#include "core/flowstate.hpp"

namespace kav {

template <class R>
void outerIteration(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  if (c.INCALU) CALCU(c, hooks);
  if (c.INCALV) CALCV(c, hooks);
  if (c.INCALP) CALCP(c, hooks);
  if (c.INCALT) CALCT(c, hooks);
  if (c.INPRO) hooks.PROPS(c);
}

template void outerIteration(FlowCase&, const CaseHooks&);
template void outerIteration(FlowCaseD&, const CaseHooksD&);

}  // namespace kav
