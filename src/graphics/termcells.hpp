#pragma once
// Character cells written straight to the terminal: cursor moves, the 16 PC colours
// as SGR sequences, and the real characters of a picture.
#include <string>

#include "graphics/cellgrid.hpp"

namespace kav {

// Cursor to row, col (both from 0).
void appendCup(std::string& out, int row, int col);

// SGR foreground of PC colour n (0..15): 30-37 and 90-97 in ANSI order.
void appendFg(std::string& out, int n);

// ANSI colour number (0..15) of PC colour n.
int ansiOfPc(int n);

// The written cells of grid inside cols x rows, as characters over a picture:
// on black when onBlack, else on the terminal's own background.
std::string cellBytes(const CellGrid& grid, int cols, int rows, bool onBlack);

// Blanks over the whole area, to clear it before a picture.
std::string clearBytes(int cols, int rows, bool onBlack);

}  // namespace kav
