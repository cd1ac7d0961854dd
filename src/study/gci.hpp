#pragma once
// The grid convergence index of Celik, Ghia, Roache, Freitas, Coleman and Raad,
// "Procedure for estimation and reporting of uncertainty due to discretization in CFD
// applications", J. Fluids Eng. 130 (2008) 078001: from a quantity on three grids, the
// observed order of accuracy, the Richardson-extrapolated value and the GCI of the
// finest grid with Roache's safety factor 1.25.
#include <optional>
#include <string_view>

namespace kav {

inline constexpr double kGciSafetyFactor = 1.25;

enum class Convergence {
  Monotonic,    // the differences keep their sign and shrink: an order
  Oscillatory,  // the differences change sign: no order
  Divergent,    // they keep their sign and do not shrink: no order
  Unchanged,    // the three values are equal
  Undetermined  // one difference is zero, the other not
};

std::string_view convergenceName(Convergence c);

struct GridConvergence {
  Convergence kind = Convergence::Undetermined;
  double r21 = 0, r32 = 0;  // refinement ratios h2/h1, h3/h2
  // Monotonic (Unchanged: the value, 0):
  std::optional<double> order;         // p
  std::optional<double> extrapolated;  // phi_ext^21
  std::optional<double> gci;           // GCI_fine^21, relative to |phi1|
  std::optional<double> approximateError;  // e_a^21 = |(phi1 - phi2) / phi1|
  std::optional<double> extrapolatedError;  // e_ext^21 = |(phi_ext - phi1) / phi_ext|
};

// phi1 on the finest grid of spacing h1 < h2 < h3. The order solves Celik's equations
// (4)-(6) as they stand, so that the refinement ratios need not be equal nor whole
// numbers.
GridConvergence gridConvergence(double h1, double h2, double h3, double phi1, double phi2, double phi3);

}  // namespace kav
