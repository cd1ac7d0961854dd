#pragma once
// A case from Python: a problem, read from a problem file or one of the examples, that
// each solve reads into a run of its own. A problem that is not sound is refused when
// it is read, with the command line's message naming the file and line.
#include <pybind11/pybind11.h>

#include <memory>
#include <string>
#include <vector>

#include "options.hpp"
#include "result.hpp"

namespace kavpy {

class Case {
 public:
  // The problem file path. Throws FileError.
  static Case fromFile(const std::string& path);
  // The example of that name (examples/NAME.inp beside the package).
  static Case example(const std::string& name);
  // The names of the examples.
  static std::vector<std::string> examples();

  const std::string& file() const { return file_; }
  const std::string& text() const { return text_; }

  // A run of the problem with the options, solved once.
  std::shared_ptr<Result> solve(const SolveOptions& options) const;

 private:
  Case(std::string file, std::string text);
  std::string file_;  // named in messages
  std::string text_;  // the problem file's text
};

}  // namespace kavpy
