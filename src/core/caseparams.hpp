#pragma once
// The cavity case's own values, read from the problem file: groups of the case beside
// the flow state, so the result writers read them as they read the fields.

namespace kav {

struct CasePar {
  float UTOP = 0.0F;
  float HBOX = 0.0F;
  float LBOX = 0.0F;
  float RENUM = 0.0F;
  float GRNUM = 0.0F;
  float RANUM = 0.0F;  // derived: GRNUM * PRANDL
  float TBOT = 0.0F;
  float TTOP = 0.0F;
};

// How the nodes are laid out: stretched by the problem file's factors, or at the centres
// of equal cells, each wall on a cell face (the stretching factors are then not used).
enum class GridLayout { Stretched, Uniform };

// Grid stretching factors; the grid construction stores its clamped values back.
struct GridPar {
  float XSTRCH = 0.0F;
  float YSTRCH = 0.0F;
  GridLayout LAYOUT = GridLayout::Stretched;
};

}  // namespace kav
