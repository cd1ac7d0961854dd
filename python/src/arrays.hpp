#pragma once
// The case's arrays as numpy arrays, copied: a field of the grid (NPTX x NPTY, the first
// index fastest) as a 2-D array indexed [j, i], the shape (NPTY, NPTX) that matplotlib
// takes with the coordinates x and y; a line of nodes as a 1-D array.
#include <pybind11/numpy.h>

#include "common/fixedarray.hpp"

namespace kavpy {

pybind11::array_t<float> fieldArray(const kav::Field& f);
pybind11::array_t<float> lineArray(const kav::Line& l);

}  // namespace kavpy
