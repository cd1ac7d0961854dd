#pragma once
// The zoom window of the vector and contour plots (PlotWin): set over the grid's
// interior at start-up, from two typed corners in the view menu, and read back as it
// fits the grid of the moment.
#include "views/caseview.hpp"
#include "views/plotframe.hpp"

namespace kav {

// The interior node of the grid nearest to (X, Y), the last of equally near ones
// with I outer and J inner; then MODE 1 (a bottom-left corner) steps one node down
// and left, MODE 2 (a top-right corner) one node up and right, both kept in the interior.
void NODEFIND(const CaseView& C, float X, float Y, int& I, int& J, int MODE);

// The window over every interior node: columns 2..NPTX-1, rows 2..NPTY-1.
void ZOOMINIT(const CaseView& C, PlotWin& W);

// The window from the corners XWIN1, YWIN1 (bottom left) and XWIN2, YWIN2 (top
// right). Corners typed the wrong way round are swapped first, along each axis on
// its own, so that the first column and row always come before the last.
void ZOOMSET(const CaseView& C, PlotWin& W);

// The window's columns and rows within the interior of the grid as it is now: the
// problem menu may have shrunk the grid since the window was set.
void ZOOMNOW(const CaseView& C, const PlotWin& W, int& I1, int& J1, int& I2, int& J2);

}  // namespace kav
