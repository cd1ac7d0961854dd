#pragma once
// kavitron sweep: a parameter study, its cases run here or on a Slurm cluster.
#include <string>
#include <vector>

namespace kav {

std::string sweepUsageText();

// args are the words after "sweep"; returns the exit status: 0 every case done, 1 a
// case failed or the study could not start, 2 a bad command line, 130 stopped by Ctrl-C.
int runSweep(const std::vector<std::string>& args);

}  // namespace kav
