#pragma once
// Where a run's lines and files go: its output units (the report on LUREP, a screen's
// windows lent to it, standard output in batch mode) and the folder that holds the
// files the case names itself (the report, the saved field, the data files named after
// the report). Each run has its own, so that two runs share nothing.
#include <string>

#include "common/units.hpp"

namespace kav {

struct RunIO {
  OutputUnits units;
  std::string folder;  // empty: the current folder

  // The file name in the run's folder (the name itself when the folder is the current one).
  std::string path(const std::string& name) const { return folder.empty() ? name : folder + "/" + name; }
};

}  // namespace kav
