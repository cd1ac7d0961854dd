#include "monitor.hpp"

namespace kavpy {

namespace py = pybind11;

bool PythonMonitor::stopRequested() {
  ++iterations_;
  py::gil_scoped_acquire gil;
  try {
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    if (callback_.is_none() || iterations_ % every_ != 0) return false;
    const py::object answer = callback_(row_);
    // Only False stops: a callback that returns nothing lets the solve go on.
    stoppedByCallback_ = answer.is(py::bool_(false));
    return stoppedByCallback_;
  } catch (py::error_already_set& e) {
    pending_.emplace(std::move(e));
    return true;
  }
}

void PythonMonitor::raisePending() {
  if (!pending_) return;
  py::error_already_set e = std::move(*pending_);
  pending_.reset();
  throw e;
}

}  // namespace kavpy
