#pragma once
// A case from Python: a problem, read from a problem file, a case file or one of the
// examples, with the values set by name on top, that each solve reads into a run of its
// own. A problem that is not sound is refused when it is read or set, with the command
// line's message naming the file and line or the value.
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "options.hpp"
#include "problem/settings.hpp"
#include "result.hpp"

namespace kavpy {

class Case {
 public:
  // The problem file path, or the case file when it ends in .toml. Throws FileError.
  static Case fromFile(const std::string& path);
  // The case file path, TOML whatever its name ends in. Throws FileError.
  static Case fromToml(const std::string& path);
  // The example of that name (examples/NAME.inp or NAME.toml beside the package).
  static Case example(const std::string& name);
  // The names of the examples.
  static std::vector<std::string> examples();

  const std::string& file() const { return file_; }
  const std::string& text() const { return text_; }
  // The values set by name, NAME=VALUE as --set takes them, in the order given.
  const std::vector<std::string>& sets() const { return sets_; }

  // Sets values by name, each read as --set reads it; then the whole problem is checked.
  // Nothing changes unless every value is sound: std::invalid_argument for a value set
  // (its name, what is wrong), FileError for a value of the file they leave unsound.
  void set(const std::vector<std::string>& assignments);

  // A run of the problem with the options, solved once.
  std::shared_ptr<Result> solve(const SolveOptions& options) const;

 private:
  Case(std::string file, std::string text, bool toml);
  // The problem's values, every check made.
  kav::ProblemSettings settings(const std::vector<std::string>& sets) const;
  std::string file_;  // named in messages
  std::string text_;  // the problem file's or the case file's text
  bool toml_;         // a case file (TOML), not a problem file
  std::vector<std::string> sets_;
};

}  // namespace kavpy
