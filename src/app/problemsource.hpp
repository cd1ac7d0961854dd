#pragma once
// Where a run's problem comes from: the problem file PROB.INP of the current folder or
// a case file, with the command line's --set values on top.
#include <string>
#include <vector>

#include "core/flowcasefwd.hpp"
#include "problem/settings.hpp"

namespace kav {

struct ProblemSource {
  std::vector<std::string> sets;  // --set NAME=VALUE, in the order given
  std::string caseFile;           // --case FILE: read instead of PROB.INP
};

// The file the problem is read from: PROB.INP or the case file.
std::string problemFileOf(const ProblemSource& source);

// The file's values with the settings applied, every check made. Throws FileError
// naming the file, line and key, or --set.
ProblemSettings readSettings(const ProblemSource& source);

// The same into the case: nothing of it changes unless every value is sound.
void loadProblem(FlowCase& c, const ProblemSource& source);

// --write-case FILE: the problem of source, checked, written to path as a case file.
// Returns the exit status: 0, or 1 after one line on standard error.
int runWriteCase(const ProblemSource& source, const std::string& path);

}  // namespace kav
