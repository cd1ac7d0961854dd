#pragma once
// How the program's errors reach Python, each with the words the command line prints
// after "kavitron: ": a file that cannot be read or written, or whose content is not
// sound, is kavitron.FileError (both an OSError and a ValueError), its file in .file; a
// solve the problem does not allow (multigrid of a time-marching problem) is a
// ValueError; a run that cannot go on is a RuntimeError.
#include <pybind11/pybind11.h>

#include <string>

#include "common/error.hpp"

namespace kavpy {

// Makes kavitron.FileError in m and translates the errors for every binding of m.
void bindErrors(pybind11::module_& m);

// The Python exception for e, set as the current error (for a message of several
// files, each on its line).
void setFileError(const kav::FileError& e);

}  // namespace kavpy
