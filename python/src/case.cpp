#include "case.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/gridcheck.hpp"
#include "app/outputpaths.hpp"
#include "common/orlist.hpp"
#include "common/regularfile.hpp"
#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "problem/input.hpp"

namespace kavpy {

namespace py = pybind11;
namespace fs = std::filesystem;

namespace {

// The examples installed with the package: its folder examples/.
fs::path examplesFolder() {
  const auto here = py::module_::import("kavitron").attr("__file__").cast<std::string>();
  return fs::path(here).parent_path() / "examples";
}

}  // namespace

Case::Case(std::string file, std::string text, bool toml)
    : file_(std::move(file)), text_(std::move(text)), toml_(toml) {
  settings({});
}

kav::ProblemSettings Case::settings(const std::vector<std::string>& sets) const {
  kav::ProblemSettings s;
  if (toml_) {
    s = kav::parseCase(text_, file_);
  } else {
    std::istringstream in(text_);
    s = kav::readProblemSettings(in, file_);
  }
  try {
    kav::applyAssignments(s, sets);
    kav::checkSettings(s);
  } catch (const kav::FileError& e) {
    // A value set by name is no file's: said as a value error, without the command line's --set.
    if (e.file() == "--set") throw std::invalid_argument(e.reason());
    throw;
  }
  return s;
}

void Case::set(const std::vector<std::string>& assignments) {
  std::vector<std::string> all = sets_;
  all.insert(all.end(), assignments.begin(), assignments.end());
  settings(all);
  sets_ = std::move(all);
}

Case Case::fromFile(const std::string& path) {
  return Case(path, kav::readWholeFile(path), fs::path(path).extension() == ".toml");
}

Case Case::fromToml(const std::string& path) { return Case(path, kav::readWholeFile(path), true); }

std::vector<std::string> Case::examples() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(examplesFolder(), ec))
    if (e.path().extension() == ".inp" || e.path().extension() == ".toml") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

Case Case::example(const std::string& name) {
  const std::vector<std::string> names = examples();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    throw py::value_error("example needs " + kav::orList(names) + ", not " + name);
  }
  const fs::path inp = examplesFolder() / (name + ".inp");
  return fromFile(fs::exists(inp) ? inp.string() : (examplesFolder() / (name + ".toml")).string());
}

std::shared_ptr<Result> Case::solve(const SolveOptions& options) const {
  auto state = std::make_shared<RunState>(options.run);
  kav::FlowCase& c = state->run.flowCase();
  kav::applySettings(c, settings(sets_));
  const std::vector<std::string> grid = kav::gridCheckMessage(c);
  if (!grid.empty()) throw py::value_error(grid.front() + ": " + kav::gridCapacityHint(c, "max_nodes="));
  // The report and the end-of-run files, checked before the solve as a batch run checks them.
  if (options.run.files) kav::checkOutputs(c, state->run.io(), true, kav::Options{});
  c.FRESH = true;
  c.REINIT = true;
  c.HISTORY.enabled = options.history;
  return solveRun(state, options);
}

}  // namespace kavpy
