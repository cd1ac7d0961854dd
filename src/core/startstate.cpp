#include "core/startstate.hpp"

#include "core/flowstate.hpp"
#include "core/geom.hpp"

namespace kav {
namespace {

template <class R>
void freshFields(BasicFlowCase<R>& c) {
  c.PCORR.fill(0.0F);  // where the case holds it
  for (int J = 1; J <= c.NPTY; ++J) {
    for (int I = 1; I <= c.NPTX; ++I) {
      c.UVEL(I, J) = c.VVEL(I, J) = c.PRESS(I, J) = c.TEMP(I, J) = 0.0F;
      c.DENS(I, J) = c.DENREF;
      c.VISC(I, J) = c.VISREF;
      c.DIFT(I, J) = c.VISREF / c.PRANDL;
    }
  }
}

}  // namespace

template <class R>
void STARTSTATE(BasicFlowCase<R>& c, const BasicCaseHooks<R>& hooks) {
  if (c.FRESH) freshFields(c);
  GEOM(c);
  hooks.INIT(c);
  hooks.PROPS(c);
}

template void STARTSTATE(FlowCase&, const CaseHooks&);
template void STARTSTATE(FlowCaseD&, const CaseHooksD&);

}  // namespace kav
