#include "app/problemsource.hpp"

#include "common/complaint.hpp"
#include "casefile/casefile.hpp"
#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "common/unitnumbers.hpp"
#include "problem/input.hpp"

namespace kav {
namespace {

ProblemSettings fileSettings(const ProblemSource& source) {
  if (!source.caseFile.empty()) return readCaseFile(source.caseFile);
  // Opened without blocking and checked to be a regular file: a pipe, a folder or a
  // device of the name is refused by what it is.
  ReadStream in(kProblemFile);
  return readProblemSettings(in, kProblemFile);
}

}  // namespace

std::string problemFileOf(const ProblemSource& source) {
  return source.caseFile.empty() ? std::string(kProblemFile) : source.caseFile;
}

ProblemSettings readSettings(const ProblemSource& source) {
  ProblemSettings s = fileSettings(source);
  applyAssignments(s, source.sets);
  checkSettings(s);
  return s;
}

void loadProblem(FlowCase& c, const ProblemSource& source) { applySettings(c, readSettings(source)); }

int runWriteCase(const ProblemSource& source, const std::string& path) {
  try {
    writeCaseFile(readSettings(source), path);
  } catch (const FileError& e) {
    complain(e.what());
    return 1;
  }
  return 0;
}

}  // namespace kav
