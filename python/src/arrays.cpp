#include "arrays.hpp"

#include <algorithm>

namespace kavpy {

namespace py = pybind11;

py::array_t<float> fieldArray(const kav::Field& f) {
  py::array_t<float> a({f.cols(), f.rows()});
  std::copy(f.data(), f.data() + static_cast<std::size_t>(f.rows()) * static_cast<std::size_t>(f.cols()),
            a.mutable_data());
  return a;
}

py::array_t<float> lineArray(const kav::Line& l) {
  py::array_t<float> a(l.size());
  std::copy(l.data(), l.data() + l.size(), a.mutable_data());
  return a;
}

}  // namespace kavpy
