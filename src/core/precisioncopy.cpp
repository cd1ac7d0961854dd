#include "core/precisioncopy.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/casearrays.hpp"

namespace kav {
namespace {

// Array b as a converted, in its own storage where the shapes agree.
template <class To, class From>
void convertInto(NodeArray1<To>& b, const NodeArray1<From>& a) {
  if (b.size() != a.size()) b = NodeArray1<To>(a.size());
  for (int i = 0; i < a.size(); ++i) b.data()[i] = static_cast<To>(a.data()[i]);
}

template <class To, class From>
void convertInto(NodeArray2<To>& b, const NodeArray2<From>& a) {
  if (b.rows() != a.rows() || b.cols() != a.cols()) b = NodeArray2<To>(a.rows(), a.cols(), a.lane());
  const std::size_t n = static_cast<std::size_t>(a.rows()) * static_cast<std::size_t>(a.cols());
  for (std::size_t k = 0; k < n; ++k) b.data()[k] = static_cast<To>(a.data()[k]);
}

// Every member of the case: the groups without real values copied as they are, then
// each array (as casearrays lists them; the work arrays only when both hold them, else
// b's are left as they are) and real value handed to real(b's member, a's member). A member
// added to a group with real values needs its line here.
template <class To, class From, class Real>
void eachMember(BasicFlowCase<To>& b, const BasicFlowCase<From>& a, Real real) {
  static_cast<PrefPt&>(b) = a;
  static_cast<SchemeSel&>(b) = a;
  static_cast<PrecSel&>(b) = a;
  static_cast<CycleSel&>(b) = a;
  static_cast<RepCtl&>(b) = a;
  static_cast<CapacitySel&>(b) = a;
  b.HISTORY = a.HISTORY;
  b.RECENT = a.RECENT;
  b.FINDINGS = a.FINDINGS;
  forEachArray(
      [&](Extent e, auto& mb, const auto& ma) {
        if (holdsWork(b, e) && holdsWork(a, e)) real(mb, ma);
      },
      b, a);

  b.AXISYM = a.AXISYM;
  b.NPTX = a.NPTX;
  b.NPTY = a.NPTY;
  b.NPTXM1 = a.NPTXM1;
  b.NPTYM1 = a.NPTYM1;

  b.STEADY = a.STEADY;
  b.NTSMAX = a.NTSMAX;
  b.NTSTEP = a.NTSTEP;
  b.NTSRUN = a.NTSRUN;
  b.NTSUNC = a.NTSUNC;
  real(b.DTSTEP, a.DTSTEP);
  real(b.TIMEV, a.TIMEV);

  b.INCALU = a.INCALU;
  b.INCALV = a.INCALV;
  b.INCALP = a.INCALP;
  b.INCALT = a.INCALT;

  b.INPRO = a.INPRO;
  for (auto [mb, ma] : {std::pair{&b.VISREF, &a.VISREF}, {&b.DENREF, &a.DENREF}, {&b.PRANDL, &a.PRANDL}})
    real(*mb, *ma);

  b.MAXIT = a.MAXIT;
  b.NITER = a.NITER;
  b.FRESH = a.FRESH;
  b.REINIT = a.REINIT;
  for (auto [mb, ma] : {std::pair{&b.SORMAX, &a.SORMAX}, {&b.RNORMM, &a.RNORMM}, {&b.RNORMU, &a.RNORMU},
                        {&b.RNORMV, &a.RNORMV}, {&b.RNORMT, &a.RNORMT}, {&b.RESU, &a.RESU}, {&b.RESV, &a.RESV},
                        {&b.RESM, &a.RESM}, {&b.REST, &a.REST}, {&b.URFU, &a.URFU}, {&b.URFV, &a.URFV},
                        {&b.URFP, &a.URFP}, {&b.URFT, &a.URFT}})
    real(*mb, *ma);

  b.ISOLU = a.ISOLU;
  b.ISOLV = a.ISOLV;
  b.ISOLP = a.ISOLP;
  b.ISOLT = a.ISOLT;
  real(b.SIPALF, a.SIPALF);

  b.LITERU = a.LITERU;
  b.LITERV = a.LITERV;
  b.LITERP = a.LITERP;
  b.LITERT = a.LITERT;
  for (auto [mb, ma] : {std::pair{&b.TOLU, &a.TOLU}, {&b.TOLV, &a.TOLV}, {&b.TOLP, &a.TOLP}, {&b.TOLT, &a.TOLT},
                        {&b.UTOP, &a.UTOP}, {&b.HBOX, &a.HBOX}, {&b.LBOX, &a.LBOX}, {&b.RENUM, &a.RENUM},
                        {&b.GRNUM, &a.GRNUM}, {&b.RANUM, &a.RANUM}, {&b.TBOT, &a.TBOT}, {&b.TTOP, &a.TTOP},
                        {&b.GRAVX, &a.GRAVX}, {&b.GRAVY, &a.GRAVY}})
    real(*mb, *ma);

  for (auto [wb, wa] : {std::pair{&b.WALLS.west, &a.WALLS.west}, {&b.WALLS.east, &a.WALLS.east},
                        {&b.WALLS.south, &a.WALLS.south}, {&b.WALLS.north, &a.WALLS.north}}) {
    wb->thermal = wa->thermal;
    real(wb->velocity, wa->velocity);
    real(wb->value, wa->value);
  }

  real(b.XSTRCH, a.XSTRCH);
  real(b.YSTRCH, a.YSTRCH);
  b.LAYOUT = a.LAYOUT;
}

// Case b as a converted. The precision is taken first: it decides the work b holds. What
// b holds and a does not is at b's grid, as b had it or at zeros.
template <class To, class From>
void convertInto(BasicFlowCase<To>& b, const BasicFlowCase<From>& a) {
  b.PRECISION = a.PRECISION;
  b.MULTIGRID = a.MULTIGRID;
  eachMember(b, a, [](auto& mb, const auto& ma) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(ma)>>) {
      mb = static_cast<To>(ma);
    } else {
      convertInto(mb, ma);
    }
  });
  holdWork(b, b.MULTIGRID);
}

// The double value w stays where the float x is its rounding, bit for bit: x is then
// what the double run left. Any other x was changed since, and is taken.
double carried(double w, float x) {
  return std::bit_cast<std::uint32_t>(static_cast<float>(w)) == std::bit_cast<std::uint32_t>(x) ? w : x;
}

void carriedArray(NodeArray1<double>& w, const NodeArray1<float>& x) {
  if (w.size() != x.size()) {
    convertInto(w, x);
    return;
  }
  for (int k = 0; k < x.size(); ++k) w.data()[k] = carried(w.data()[k], x.data()[k]);
}

void carriedArray(NodeArray2<double>& w, const NodeArray2<float>& x) {
  if (w.rows() != x.rows() || w.cols() != x.cols()) {
    convertInto(w, x);
    return;
  }
  const std::size_t n = static_cast<std::size_t>(x.rows()) * static_cast<std::size_t>(x.cols());
  for (std::size_t k = 0; k < n; ++k) w.data()[k] = carried(w.data()[k], x.data()[k]);
}

}  // namespace

FlowCaseD widened(const FlowCase& c) {
  FlowCaseD wide;
  convertInto(wide, c);
  return wide;
}

FlowCase narrowed(const FlowCaseD& c) {
  FlowCase f;
  convertInto(f, c);
  return f;
}

void narrowInto(FlowCase& f, const FlowCaseD& c) { convertInto(f, c); }

void carryChanges(FlowCaseD& wide, const FlowCase& c) {
  eachMember(wide, c, [](auto& w, const auto& x) {
    if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(x)>>) {
      w = carried(w, x);
    } else {
      carriedArray(w, x);
    }
  });
}

}  // namespace kav
