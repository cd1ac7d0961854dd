#pragma once
// Two small file routines: is a file in the program's own folder, and which output
// unit is free.
#include <string>
#include <string_view>

#include "common/units.hpp"

namespace kav {

// fullPath becomes the program's folder followed by name (trailing blanks removed);
// exists tells whether an ordinary file is there. Only the program's folder is
// looked at, never the current one.
void CHKEXST(std::string_view name, std::string& fullPath, bool& exists);

// The highest of the units with nothing attached to it (a window's unit is in use as
// much as a file's); unit is left as it was when every unit is taken.
void FREEUNIT(const OutputUnits& units, int& unit);

}  // namespace kav
