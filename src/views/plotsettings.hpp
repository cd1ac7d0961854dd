#pragma once
// The view menu's plot settings and zoom window, kept for the session: the menu and
// the batch pictures hand them to the plots, which read them from nowhere else.
#include "views/plotframe.hpp"

namespace kav {

inline PlotSet PLOTSET;
inline PlotWin PLOTWIN;

inline float& VSCALE = PLOTSET.VSCALE;
inline float& ASPECT = PLOTSET.ASPECT;
inline int& NCONT = PLOTSET.NCONT;
inline bool& LABAXS = PLOTSET.LABAXS;
inline bool& GRIDLN = PLOTSET.GRIDLN;
inline bool& PROPAX = PLOTSET.PROPAX;

inline int& IWIN1 = PLOTWIN.IWIN1;
inline int& IWIN2 = PLOTWIN.IWIN2;
inline int& JWIN1 = PLOTWIN.JWIN1;
inline int& JWIN2 = PLOTWIN.JWIN2;
inline float& XWIN1 = PLOTWIN.XWIN1;
inline float& XWIN2 = PLOTWIN.XWIN2;
inline float& YWIN1 = PLOTWIN.YWIN1;
inline float& YWIN2 = PLOTWIN.YWIN2;

// Puts the settings and the window back to their start values (for tests).
void resetPlotState();

}  // namespace kav
