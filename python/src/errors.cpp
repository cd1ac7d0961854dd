#include "errors.hpp"

#include "core/solverefused.hpp"

namespace kavpy {

namespace py = pybind11;

namespace {

// Each file of several on its own line, as the command line prints them.
std::string message(const kav::FileError& e) {
  const auto* all = dynamic_cast<const kav::FileErrors*>(&e);
  if (!all) return e.what();
  std::string lines;
  for (const kav::FileError& one : all->each()) lines.append(lines.empty() ? "" : "\n").append(one.what());
  return lines;
}

}  // namespace

void setFileError(const kav::FileError& e) {
  py::object cls = py::module_::import("kavitron._kavitron").attr("FileError");
  py::object error = cls(message(e));
  error.attr("file") = e.file();
  error.attr("reason") = e.reason();
  PyErr_SetObject(cls.ptr(), error.ptr());
}

void bindErrors(py::module_& m) {
  py::tuple bases = py::make_tuple(py::reinterpret_borrow<py::object>(PyExc_OSError),
                                   py::reinterpret_borrow<py::object>(PyExc_ValueError));
  PyObject* cls = PyErr_NewExceptionWithDoc(
      "kavitron.FileError",
      "A file that cannot be read or written, or whose content is not sound: the message is the line the\n"
      "command line prints, naming the file (and the line and key where there is one). .file is the file\n"
      "or option named, .reason what is wrong with it.",
      bases.ptr(), nullptr);
  if (!cls) throw py::error_already_set();
  m.add_object("FileError", py::reinterpret_steal<py::object>(cls));

  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const kav::FileError& e) {
      setFileError(e);
    } catch (const kav::MultigridRefused& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    } catch (const kav::SolveRefused& e) {
      PyErr_SetString(PyExc_RuntimeError, (std::string("cannot continue: ") + e.what()).c_str());
    }
  });
}

}  // namespace kavpy
