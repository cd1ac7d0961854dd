#pragma once
// The cavity case's own values, read from the problem file: groups of the case beside
// the flow state, so the result writers read them as they read the fields.

namespace kav {

template <class R>
struct BasicCasePar {
  R UTOP = 0.0F;
  R HBOX = 0.0F;
  R LBOX = 0.0F;
  R RENUM = 0.0F;
  R GRNUM = 0.0F;
  R RANUM = 0.0F;  // derived: GRNUM * PRANDL
  R TBOT = 0.0F;
  R TTOP = 0.0F;
  // The direction gravity points, a unit vector: along -y unless the case turns it.
  R GRAVX = 0.0F;
  R GRAVY = -1.0F;
};

// How the nodes are laid out: stretched by the problem file's factors, or at the centres
// of equal cells, each wall on a cell face (the stretching factors are then not used).
enum class GridLayout { Stretched, Uniform };

// Grid stretching factors; the grid construction stores its clamped values back.
template <class R>
struct BasicGridPar {
  R XSTRCH = 0.0F;
  R YSTRCH = 0.0F;
  GridLayout LAYOUT = GridLayout::Stretched;
};

using CasePar = BasicCasePar<float>;
using GridPar = BasicGridPar<float>;

}  // namespace kav
