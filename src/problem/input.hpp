#pragma once
// The problem file PROB.INP: 128 lines in a fixed order, read into a case.
#include <istream>
#include <string>

#include "core/flowcasefwd.hpp"
#include "problem/settings.hpp"

namespace kav {

// Reads PROB.INP from the current folder into the case, builds its grid and sets the
// derived values. The whole file is read and checked before anything of the case
// changes, so a failure (FileError naming the file, the line, what was expected and
// what was found) leaves the problem as it was.
void INPUT(FlowCase& c);

// The same from any stream; name is the file name used in messages.
void readProblem(FlowCase& c, std::istream& in, const std::string& name);

// The values of a problem file as they stand, each with its line, unchecked; a value
// not of its kind (or a file that ends too soon) is a FileError naming the line.
ProblemSettings readProblemSettings(std::istream& in, const std::string& name);

}  // namespace kav
