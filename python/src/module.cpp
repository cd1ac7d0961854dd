// The compiled part of the Python package kavitron: the classes Case, Result, Outcome
// and Progress, the exception FileError and the published solutions. The package's
// __init__.py re-exports them; _kavitron.pyi gives their types.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>

#include "arrays.hpp"
#include "case.hpp"
#include "core/flowstate.hpp"
#include "core/quantities.hpp"
#include "errors.hpp"
#include "files/outputheads.hpp"
#include "published.hpp"
#include "result.hpp"
#include "views/picturefile.hpp"

namespace py = pybind11;

namespace kavpy {
namespace {

// How a solve ended, as the summary's "outcome" says it, with the line the program
// prints.
struct Outcome {
  py::dict values;
  std::string line;
  py::object get(const char* key) const { return values.contains(key) ? py::object(values[key]) : py::object(py::none()); }
};

Outcome outcomeOf(const Result& r) {
  const py::dict summary = py::module_::import("json").attr("loads")(r.summaryText());
  return {summary["outcome"], r.line()};
}

// The residual history, one array per column of the history table.
py::dict historyOf(const Result& r) {
  const auto& rows = r.flow().HISTORY.rows;
  const std::size_t n = rows.size();
  py::array_t<int> step(n), iteration(n);
  py::array_t<float> cols[8] = {py::array_t<float>(n), py::array_t<float>(n), py::array_t<float>(n),
                                py::array_t<float>(n), py::array_t<float>(n), py::array_t<float>(n),
                                py::array_t<float>(n), py::array_t<float>(n)};
  for (std::size_t k = 0; k < n; ++k) {
    const kav::HistoryRow& h = rows[k];
    step.mutable_at(k) = h.NTSTEP;
    iteration.mutable_at(k) = h.NITER;
    const float values[8] = {h.RESU, h.RESV, h.RESM, h.REST, h.UMON, h.VMON, h.PMON, h.TMON};
    for (int j = 0; j < 8; ++j) cols[j].mutable_at(k) = values[j];
  }
  // The names of the table's header row.
  std::string header(kav::csvHeader(kav::CsvKind::History));
  header.pop_back();
  std::vector<std::string> names;
  for (std::size_t at = 0, comma; at <= header.size(); at = comma + 1) {
    comma = std::min(header.find(',', at), header.size());
    names.push_back(header.substr(at, comma - at));
  }
  py::dict d;
  d[py::str(names[0])] = step;
  d[py::str(names[1])] = iteration;
  for (int j = 0; j < 8; ++j) d[py::str(names[j + 2])] = cols[j];
  return d;
}

enum class Derived { Psi, Vorticity };
py::array_t<float> derived(const Result& r, Derived which) {
  kav::Field psi, vort;
  kav::nodeStreamAndVorticity(r.flow(), psi, vort);
  return fieldArray(which == Derived::Psi ? psi : vort);
}

kav::PictureOptions pictureOptions(const py::object& style, const py::object& size) {
  kav::PictureOptions o;
  if (!py::isinstance<py::str>(style))
    throw py::type_error("style needs report or screen, not " + py::repr(style).cast<std::string>());
  const std::optional<kav::PictureOptions::Style> s = kav::parsePictureStyle(style.cast<std::string>());
  if (!s) throw py::value_error("style needs report or screen, not " + style.cast<std::string>());
  o.style = *s;
  if (size.is_none()) return o;
  const std::string refused = "size needs (width, height) in pixels, each from 16 to 10000, not ";
  if (!py::isinstance<py::tuple>(size) || py::len(size) != 2)
    throw py::type_error(refused + py::repr(size).cast<std::string>());
  const py::tuple wh = size;
  for (const py::handle n : wh)
    if (!py::isinstance<py::int_>(n) || py::isinstance<py::bool_>(n))
      throw py::type_error(refused + py::repr(size).cast<std::string>());
  const std::string text = py::str(wh[0]).cast<std::string>() + "x" + py::str(wh[1]).cast<std::string>();
  if (!kav::parsePictureSize(text, o.width, o.height)) throw py::value_error(refused + py::repr(size).cast<std::string>());
  return o;
}


}  // namespace
}  // namespace kavpy

PYBIND11_MODULE(_kavitron, m) {
  using namespace kavpy;
  m.doc() = "The compiled part of kavitron: see help(kavitron).";
  m.attr("__version__") = KAV_VERSION;
  bindErrors(m);
  bindPublished(m);

  py::class_<kav::HistoryRow>(m, "Progress",
                              "One outer iteration of a solve, as a callback is handed it: the time step and\n"
                              "iteration, the four normalised residuals and the values at the monitoring node\n"
                              "(IMON, JMON). The names are those of the history table's columns.")
      .def_readonly("time_step", &kav::HistoryRow::NTSTEP, "The time step (0 in a steady problem).")
      .def_readonly("iteration", &kav::HistoryRow::NITER, "The iteration (of the time step).")
      .def_readonly("res_u", &kav::HistoryRow::RESU, "The normalised residual of u-momentum.")
      .def_readonly("res_v", &kav::HistoryRow::RESV, "The normalised residual of v-momentum.")
      .def_readonly("res_mass", &kav::HistoryRow::RESM, "The normalised mass residual.")
      .def_readonly("res_energy", &kav::HistoryRow::REST, "The normalised residual of the energy equation.")
      .def_readonly("u_mon", &kav::HistoryRow::UMON, "u at the monitoring node.")
      .def_readonly("v_mon", &kav::HistoryRow::VMON, "v at the monitoring node.")
      .def_readonly("p_mon", &kav::HistoryRow::PMON, "The pressure at the monitoring node.")
      .def_readonly("t_mon", &kav::HistoryRow::TMON, "The temperature at the monitoring node.")
      .def("__repr__", [](const kav::HistoryRow& h) {
        return "<Progress iteration " + std::to_string(h.NITER) + " of time step " + std::to_string(h.NTSTEP) +
               ", largest residual " +
               py::repr(py::float_(std::max({h.RESU, h.RESV, h.RESM, h.REST}))).cast<std::string>() + ">";
      });

  py::class_<Outcome>(m, "Outcome",
                      "How a solve ended: the summary's \"outcome\" and the line the program prints.")
      .def_property_readonly(
          "status", [](const Outcome& o) { return o.get("status"); },
          "\"converged\", \"iteration_limit\", \"stalled\" (multigrid), \"interrupted\" or \"diverged\".")
      .def_property_readonly(
          "iterations", [](const Outcome& o) { return o.get("iterations"); },
          "The iterations of the run (of its last time step when time marching).")
      .def_property_readonly(
          "time_steps", [](const Outcome& o) { return o.get("time_steps"); }, "The time steps (1 when steady).")
      .def_property_readonly(
          "residuals",
          [](const Outcome& o) {
            py::dict d;
            for (const char* k : {"u", "v", "mass", "energy"}) d[k] = o.get(("residual_" + std::string(k)).c_str());
            return d;
          },
          "The four normalised residuals at the end: {\"u\", \"v\", \"mass\", \"energy\"}.")
      .def_property_readonly(
          "largest_residual", [](const Outcome& o) { return o.get("largest_residual"); },
          "The largest of them, as the convergence test sees it (None when one is not a number).")
      .def_property_readonly(
          "exit_status", [](const Outcome& o) { return o.get("exit_status"); },
          "What a batch run would exit with: 0 converged, 3 at the limit, stalled or diverged, 130 interrupted.")
      .def_property_readonly(
          "wall_time", [](const Outcome& o) { return o.get("wall_time_s"); }, "Seconds spent solving.")
      .def_property_readonly(
          "diagnosis", [](const Outcome& o) { return o.get("diagnosis"); },
          "Why the solve did not converge, when the program can tell; else None.")
      .def_property_readonly(
          "advice", [](const Outcome& o) { return o.get("advice"); }, "What to try about it; else None.")
      .def_readonly("line", &Outcome::line, "\"Converged after 14 iterations (largest residual 8.785E-06)\".")
      .def("as_dict", [](const Outcome& o) { return o.values.attr("copy")(); },
           "The summary's \"outcome\" as a dict.")
      .def("__repr__", [](const Outcome& o) { return "<Outcome: " + o.line + ">"; });

  py::class_<Result, std::shared_ptr<Result>>(
      m, "Result",
      "The result of a solve: how it ended, the summary, the fields on the grid and the residual\n"
      "history, and the writers of the program's outputs. Fields are numpy arrays of shape (ny, nx),\n"
      "indexed [j, i], each a copy: u[j, i] is at (xu[i], y[j]), v[j, i] at (x[i], yv[j]), the\n"
      "others at (x[i], y[j]). Values are single precision (a double-precision solve rounded).")
      .def_property_readonly(
          "outcome", [](const Result& r) { return outcomeOf(r); }, "How the solve ended (an Outcome).")
      .def_property_readonly(
          "summary", [](const Result& r) { return py::module_::import("json").attr("loads")(r.summaryText()); },
          "The summary as --summary writes it, as a dict: the case, the outcome, the quantities.")
      .def_property_readonly("summary_text", &Result::summaryText,
                             "The summary's JSON text, byte for byte what --summary writes.")
      .def_property_readonly(
          "shape", [](const Result& r) { return py::make_tuple(r.flow().NPTY, r.flow().NPTX); },
          "The fields' shape: (NPTY, NPTX).")
      .def_property_readonly(
          "x", [](const Result& r) { return lineArray(r.flow().XNODE); }, "x of the nodes (NPTX).")
      .def_property_readonly(
          "y", [](const Result& r) { return lineArray(r.flow().YNODE); }, "y of the nodes (NPTY).")
      .def_property_readonly(
          "xu", [](const Result& r) { return lineArray(r.flow().XSTAGU); },
          "x of the u faces (NPTX; the first is not a face).")
      .def_property_readonly(
          "yv", [](const Result& r) { return lineArray(r.flow().YSTAGV); },
          "y of the v faces (NPTY; the first is not a face).")
      .def_property_readonly(
          "u", [](const Result& r) { return fieldArray(r.flow().UVEL); }, "u at the u faces (xu, y).")
      .def_property_readonly(
          "v", [](const Result& r) { return fieldArray(r.flow().VVEL); }, "v at the v faces (x, yv).")
      .def_property_readonly(
          "p", [](const Result& r) { return fieldArray(r.flow().PRESS); }, "The pressure at the nodes.")
      .def_property_readonly(
          "T", [](const Result& r) { return fieldArray(r.flow().TEMP); }, "The temperature at the nodes.")
      .def_property_readonly(
          "density", [](const Result& r) { return fieldArray(r.flow().DENS); }, "The density at the nodes.")
      .def_property_readonly(
          "viscosity", [](const Result& r) { return fieldArray(r.flow().VISC); }, "The viscosity at the nodes.")
      .def_property_readonly(
          "psi", [](const Result& r) { return derived(r, Derived::Psi); },
          "The stream function at the nodes, as the summary and the pictures have it (0 on the outer nodes).")
      .def_property_readonly(
          "vorticity", [](const Result& r) { return derived(r, Derived::Vorticity); },
          "The vorticity dv/dx - du/dy at the interior nodes (0 on the outer nodes).")
      .def_property_readonly("history", &historyOf,
                             "The residual history: one array per column of the history table (time_step,\n"
                             "iteration, res_u, res_v, res_mass, res_energy, u_mon, v_mon, p_mon, t_mon).")
      .def(
          "continue_solve",
          [](Result& r, const py::object& callback, const py::object& every) {
            SolveOptions o;
            checkCallback(o, callback, every);
            return r.continueSolve(o);
          },
          py::arg("callback") = py::none(), py::arg("callback_every") = 1,
          "Solves the run once more from this result, as a second \"Solve Prob\" (--solves 2) does: the\n"
          "new result. Only the latest result of a run continues it.")
      .def(
          "write_summary",
          [](Result& r, const py::object& path) {
            r.write(kav::OutputOption::Summary, "summary", pathOf(path, "path"));
          },
          py::arg("path"), "Writes the summary (JSON) as --summary does.")
      .def(
          "write_vtk",
          [](Result& r, const py::object& path) { r.write(kav::OutputOption::Vtk, "vtk", pathOf(path, "path")); },
          py::arg("path"), "Writes the fields for ParaView (.vtr) as --vtk does.")
      .def(
          "write_csv",
          [](Result& r, const std::string& kind, const py::object& path) {
            r.write(kav::OutputOption::Csv, kind, pathOf(path, "path"));
          },
          py::arg("kind"), py::arg("path"),
          "Writes a table as --csv KIND=FILE does: centreline, history or field.")
      .def(
          "plot",
          [](Result& r, const std::string& kind, const py::object& path, const py::object& style,
             const py::object& size) {
            r.write(kav::OutputOption::Plot, kind, pathOf(path, "path"), pictureOptions(style, size));
          },
          py::arg("kind"), py::arg("path"), py::arg("style") = "report", py::arg("size") = py::none(),
          "Draws a picture as --plot KIND=FILE does (.png, .svg or .pdf): vectors, streamlines,\n"
          "contour:VAR, contourf:VAR, profiles:VAR, sketch, residuals or centreline. style: report or\n"
          "screen; size: (width, height) of a PNG in pixels.")
      .def(
          "export",
          [](Result& r, const std::string& variable, const py::object& name) {
            std::vector<std::string> files = r.write(kav::OutputOption::Export, variable, pathOf(name, "name"));
            for (std::string& f : files) f.erase(f.find_last_not_of(' ') + 1);
            return files;
          },
          py::arg("variable"), py::arg("name"),
          "Writes the data files of a variable as --export VAR=NAME does (U, V, P, T, DEN or VIS): the\n"
          "names of the files written.")
      .def("__repr__", [](const Result& r) {
        return "<kavitron.Result: " + r.line() + "; " + std::to_string(r.flow().NPTX) + " x " +
               std::to_string(r.flow().NPTY) + " nodes>";
      });

  py::class_<Case>(m, "Case",
                   "A problem to solve: read from a problem file (Case.from_file) or one of the examples\n"
                   "(Case.example). Each solve makes a run of its own from it.")
      .def_static(
          "from_file", [](const py::object& path) { return Case::fromFile(pathOf(path, "path")); }, py::arg("path"),
          "The problem of a problem file (PROB.INP), or of a case file (a path ending in .toml);\n"
          "kavitron.FileError naming the file and line when it cannot be read or is not sound.")
      .def_static(
          "from_toml", [](const py::object& path) { return Case::fromToml(pathOf(path, "path")); }, py::arg("path"),
          "The problem of a case file (TOML), whatever its name ends in; kavitron.FileError naming\n"
          "the file, line and key when it cannot be read or is not sound.")
      .def_static("example", &Case::example, py::arg("name"),
                  "The example problem of that name: lid-driven, mixed-convection, axisymmetric, ...")
      .def_static("examples", &Case::examples, "The names of the examples.")
      .def_property_readonly("file", &Case::file, "The file the problem was read from.")
      .def_property_readonly("text", &Case::text, "The problem file's or the case file's text.")
      .def_property_readonly("sets", &Case::sets, "The values set by name, as NAME=VALUE, in the order set.")
      .def(
          "set",
          [](Case& c, const py::kwargs& values) {
            std::vector<std::string> sets;
            for (const auto& [name, value] : values) {
              // Each value as the problem file would say it: a float's shortest form, T or F.
              const std::string text = py::isinstance<py::bool_>(value) ? (value.cast<bool>() ? "T" : "F")
                                       : py::isinstance<py::str>(value) ? value.cast<std::string>()
                                                                        : py::repr(value).cast<std::string>();
              sets.push_back(name.cast<std::string>() + "=" + text);
            }
            c.set(sets);
          },
          "Sets values of the problem by name (RENUM=400, NPTX=66; a name with dots as\n"
          "set(**{\"walls.west.temperature\": 1.0})), each read and checked as kavitron --set\n"
          "NAME=VALUE reads it, later ones winning; the problem is then checked as a whole. ValueError\n"
          "naming the value, or kavitron.FileError naming the file's line a value no longer fits;\n"
          "nothing changes then.")
      .def(
          "solve",
          [](const Case& c, const py::object& max_nodes, const py::object& scheme, const py::object& grid,
             const py::object& precision, const py::object& multigrid, const py::object& threads,
             const py::object& callback, const py::object& callback_every, const py::object& folder,
             const py::object& history) {
            return c.solve(solveOptions(max_nodes, scheme, grid, precision, multigrid, threads, callback,
                                        callback_every, folder, history));
          },
          py::kw_only(), py::arg("max_nodes") = kav::kDefaultCapacity, py::arg("scheme") = "hybrid",
          py::arg("grid") = "stretched", py::arg("precision") = "single", py::arg("multigrid") = false,
          py::arg("threads") = py::none(), py::arg("callback") = py::none(), py::arg("callback_every") = 1,
          py::arg("folder") = py::none(), py::arg("history") = true,
          "Solves the problem in a run of its own, as kavitron --batch does, and returns the Result.\n"
          "max_nodes, scheme, grid, precision and multigrid are the options of the same names\n"
          "(--max-nodes, --scheme hybrid|central|quick, --grid stretched|uniform, --precision\n"
          "single|double, --multigrid). threads: the multigrid cycle's, 1 to 256, as --threads (None:\n"
          "the cores the process may use); every number of threads computes the same result, and each\n"
          "solve has its own. callback(progress) is called every callback_every iterations\n"
          "with a Progress; returning False stops the solve. folder: where the report and the data\n"
          "files the problem names are written, checked first as a batch run checks them; None writes\n"
          "none. history: keep the residual history (Result.history, the history table and picture).\n"
          "The GIL is released while solving: solves in threads run in parallel. Ctrl-C raises\n"
          "KeyboardInterrupt within one iteration, the result reached in its .result.");
}
