#pragma once
// The published solutions of the one data file (files/published.hpp) as Python values:
// kavitron.published.
#include <pybind11/pybind11.h>

namespace kavpy {

void bindPublished(pybind11::module_& m);

}  // namespace kavpy
