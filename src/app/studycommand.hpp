#pragma once
// The command lines of the studies, kavitron sweep and kavitron converge: parsed here
// and run by study/.
#include <string>
#include <vector>

namespace kav {

std::string sweepUsageText();
std::string convergeUsageText();

// args are the words after "sweep"; returns the exit status.
int sweepCommand(const std::vector<std::string>& args);
// args are the words after "converge".
int convergeCommand(const std::vector<std::string>& args);

}  // namespace kav
