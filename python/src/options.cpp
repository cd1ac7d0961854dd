#include "options.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <limits>

#include "common/capacity.hpp"
#include "common/cores.hpp"
#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "core/methodnames.hpp"

namespace kavpy {

namespace py = pybind11;

namespace {

// The value as a message shows it: a str as it is (as on a command line), else its repr.
std::string shown(const py::object& v) {
  if (py::isinstance<py::str>(v)) return v.cast<std::string>();
  return py::repr(v).cast<std::string>();
}

// A whole number, not a bool.
bool isInteger(const py::object& v) { return py::isinstance<py::int_>(v) && !py::isinstance<py::bool_>(v); }

template <class E, std::size_t N>
E choice(const py::object& v, const char* option, const std::array<kav::Named<E>, N>& names) {
  if (py::isinstance<py::str>(v)) {
    if (const std::optional<E> e = kav::valueNamed(names, v.cast<std::string>())) return *e;
    throw py::value_error(kav::choiceRefusal(option, shown(v), names));
  }
  throw py::type_error(kav::choiceRefusal(option, shown(v), names));
}

int capacity(const py::object& v) {
  if (!isInteger(v)) throw py::type_error(kav::capacityRefusal("max_nodes", shown(v)));
  // Compared as a Python int: a number past a C long is out of range, not an overflow.
  if (v < py::int_(kav::kMinCapacity) || v > py::int_(kav::kMaxCapacity))
    throw py::value_error(kav::capacityRefusal("max_nodes", shown(v)));
  return v.cast<int>();
}

// A multigrid solve's threads: None (the cores the process may use, 0 in the options) or
// a whole number in the command line's range.
int threadsOf(const py::object& v, bool multigrid) {
  if (v.is_none()) return 0;
  if (!isInteger(v)) throw py::type_error(kav::threadsRefusal("threads", shown(v)));
  if (v < py::int_(1) || v > py::int_(kav::kMostThreads))
    throw py::value_error(kav::threadsRefusal("threads", shown(v)));
  if (!multigrid) throw py::value_error("threads goes with multigrid=True");
  return v.cast<int>();
}

// The folder of the run's files: one that is there.
std::string folderOf(const py::object& v) {
  const std::string folder = pathOf(v, "folder");
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) throw kav::FileError(folder, kav::osReason(errno));
  if (!S_ISDIR(st.st_mode)) throw kav::FileError(folder, kav::notRegular(st.st_mode).empty()
                                                             ? "is a file, not a folder"
                                                             : kav::notRegular(st.st_mode) + ", not a folder");
  return folder;
}

}  // namespace

std::string pathOf(const py::object& path, const char* what) {
  const py::object fspath = py::module_::import("os").attr("fspath");
  py::object name;
  try {
    name = fspath(path);
  } catch (py::error_already_set& e) {
    if (!e.matches(PyExc_TypeError)) throw;
    throw py::type_error(std::string(what) + " needs a file name (str or os.PathLike), not " + shown(path));
  }
  if (!py::isinstance<py::str>(name))
    throw py::type_error(std::string(what) + " needs a file name as str, not " + shown(name));
  return name.cast<std::string>();
}

bool flagOf(const py::object& value, const char* what) {
  if (!py::isinstance<py::bool_>(value))
    throw py::type_error(std::string(what) + " needs True or False, not " + shown(value));
  return value.cast<bool>();
}

void checkCallback(SolveOptions& o, const py::object& callback, const py::object& callback_every) {
  if (!callback.is_none() && !PyCallable_Check(callback.ptr()))
    throw py::type_error("callback needs a function of one Progress, or None, not " + shown(callback));
  o.callback = callback;
  if (!isInteger(callback_every))
    throw py::type_error("callback_every needs a whole number of at least 1, not " + shown(callback_every));
  if (callback_every < py::int_(1) || callback_every > py::int_(std::numeric_limits<int>::max()))
    throw py::value_error("callback_every needs a whole number of at least 1, not " + shown(callback_every));
  o.every = callback_every.cast<int>();
}

SolveOptions solveOptions(const py::object& max_nodes, const py::object& scheme, const py::object& grid,
                          const py::object& precision, const py::object& multigrid, const py::object& threads,
                          const py::object& callback, const py::object& callback_every, const py::object& folder, const py::object& history) {
  SolveOptions o;
  o.run.capacity = capacity(max_nodes);
  o.run.scheme = choice(scheme, "scheme", kav::kSchemeNames);
  o.run.grid = choice(grid, "grid", kav::kGridNames);
  o.run.precision = choice(precision, "precision", kav::kPrecisionNames);
  o.run.multigrid = flagOf(multigrid, "multigrid");
  o.run.threads = threadsOf(threads, o.run.multigrid);
  checkCallback(o, callback, callback_every);
  o.history = flagOf(history, "history");
  o.run.files = !folder.is_none();
  if (o.run.files) o.run.folder = folderOf(folder);
  return o;
}

}  // namespace kavpy
