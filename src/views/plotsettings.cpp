#include "views/plotsettings.hpp"

namespace kav {

void resetPlotState() {
  PLOTSET = PlotSet{};
  PLOTWIN = PlotWin{};
}

}  // namespace kav
