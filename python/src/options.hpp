#pragma once
// The options of a solve from Python, checked as the command line checks its own: a
// value of the wrong type is a TypeError, one out of its range a ValueError, each with
// the command line's words, the keyword in place of the option.
#include <pybind11/pybind11.h>

#include "run/run.hpp"

namespace kavpy {

// What Case.solve is asked for beside the run's options.
struct SolveOptions {
  kav::RunOptions run;
  pybind11::object callback;  // None, or called with each Progress
  int every = 1;              // callback every this many iterations
  bool history = true;        // keep the residual history
};

SolveOptions solveOptions(const pybind11::object& max_nodes, const pybind11::object& scheme,
                          const pybind11::object& grid, const pybind11::object& precision,
                          const pybind11::object& multigrid, const pybind11::object& threads,
                          const pybind11::object& callback,
                          const pybind11::object& callback_every, const pybind11::object& folder,
                          const pybind11::object& history);

// callback and callback_every alone (Result.continue_solve).
void checkCallback(SolveOptions& o, const pybind11::object& callback, const pybind11::object& callback_every);

// A file or folder name given as str or os.PathLike; what names it in the TypeError.
std::string pathOf(const pybind11::object& path, const char* what);

// A bool, not any object with a truth value; what names it in the TypeError.
bool flagOf(const pybind11::object& value, const char* what);

}  // namespace kavpy
