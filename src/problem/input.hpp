#pragma once
// The problem file PROB.INP: 128 lines in a fixed order, read into the shared state.
#include <istream>
#include <string>

namespace kav {

inline constexpr const char* kProblemFile = "PROB.INP";

// Reads PROB.INP from the current folder, builds the grid and sets the derived values.
// The whole file is read and checked before anything of the state changes, so a
// failure (FileError naming the file, the line, what was expected and what was found)
// leaves the problem as it was.
void INPUT();

// The same from any stream; name is the file name used in messages.
void readProblem(std::istream& in, const std::string& name);

}  // namespace kav
