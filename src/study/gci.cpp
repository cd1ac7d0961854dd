#include "study/gci.hpp"

#include <cmath>

namespace kav {

std::string_view convergenceName(Convergence c) {
  switch (c) {
    case Convergence::Monotonic:
      return "monotonic";
    case Convergence::Oscillatory:
      return "oscillatory";
    case Convergence::Divergent:
      return "divergent";
    case Convergence::Unchanged:
      return "unchanged";
    case Convergence::Undetermined:
      break;
  }
  return "undetermined";
}

GridConvergence gridConvergence(double h1, double h2, double h3, double phi1, double phi2, double phi3) {
  GridConvergence g;
  g.r21 = h2 / h1;
  g.r32 = h3 / h2;
  const double e21 = phi2 - phi1;
  const double e32 = phi3 - phi2;
  if (e21 == 0 && e32 == 0) {
    g.kind = Convergence::Unchanged;
    g.extrapolated = phi1;
    g.gci = 0.0;
    return g;
  }
  if (e21 == 0 || e32 == 0) return g;
  if ((e21 < 0) != (e32 < 0)) {
    g.kind = Convergence::Oscillatory;
    return g;
  }
  // Celik's equations (4)-(6) with s = 1 come to r21^p (r32^p - 1) / (r21^p - 1) =
  // e32 / e21, whose left side grows with p from ln r32 / ln r21 at p = 0 without
  // bound: there is one order when the ratio of the differences lies above that, and
  // differences that do not shrink fast enough give none. The order is found by
  // bisection, where the paper's fixed-point iteration can swing without settling when
  // the two refinement ratios differ much.
  const double a = std::log(g.r32);
  const double b = std::log(g.r21);
  const double target = std::log(e32 / e21);
  auto side = [&](double p) { return std::log(std::expm1(a * p)) - std::log(-std::expm1(-b * p)); };
  if (!(target > std::log(a / b))) {
    g.kind = Convergence::Divergent;
    return g;
  }
  double lo = 0, hi = 1;
  while (side(hi) < target && hi < 1e3) hi *= 2;
  for (int k = 0; k < 200 && hi - lo > 1e-15 * hi; ++k) {
    const double mid = 0.5 * (lo + hi);
    (side(mid) < target ? lo : hi) = mid;
  }
  const double p = 0.5 * (lo + hi);
  g.kind = Convergence::Monotonic;
  g.order = p;
  const double rp = std::pow(g.r21, p);
  g.extrapolated = (rp * phi1 - phi2) / (rp - 1);
  if (phi1 != 0) {
    g.approximateError = std::fabs((phi1 - phi2) / phi1);
    g.gci = kGciSafetyFactor * *g.approximateError / (rp - 1);
  }
  if (*g.extrapolated != 0) g.extrapolatedError = std::fabs((*g.extrapolated - phi1) / *g.extrapolated);
  return g;
}

}  // namespace kav
