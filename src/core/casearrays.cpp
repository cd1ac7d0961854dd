#include "core/casearrays.hpp"

#include <algorithm>

namespace kav {

namespace {

// Each array of c at nx x ny nodes, the work arrays only where c holds them; the grid
// arrays keep their places in the list as lanes whether held or not.
template <class R>
void sized(BasicFlowCase<R>& c, int nx, int ny, bool workOnly, bool coupled) {
  int lane = 0;
  forEachArray(
      [&c, nx, ny, workOnly, coupled, &lane](Extent e, auto& a) {
        if constexpr (requires { a.rows(); }) {
          const int at = lane++;
          if (workOnly && e == Extent::Grid) return;
          if (holdsWork(c, e, coupled)) {
            a.resize(nx, ny, at);
          } else {
            a = {};
          }
        } else if (!workOnly) {
          a.resize(e == Extent::X ? nx : e == Extent::Y ? ny : std::max(nx, ny));
        }
      },
      c);
}

}  // namespace

template <class R>
void sizeArrays(BasicFlowCase<R>& c, int nx, int ny) {
  sized(c, nx, ny, false, c.MULTIGRID);
}

template <class R>
void holdWork(BasicFlowCase<R>& c, bool coupled) {
  sized(c, c.UVEL.rows(), c.UVEL.cols(), true, coupled);
}

template void sizeArrays(FlowCase&, int, int);
template void sizeArrays(FlowCaseD&, int, int);
template void holdWork(FlowCase&, bool);
template void holdWork(FlowCaseD&, bool);

}  // namespace kav
