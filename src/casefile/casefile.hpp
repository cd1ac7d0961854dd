#pragma once
// Case files: a problem as TOML, its values named and grouped in tables ([grid],
// [fluid], [walls.north], ...), each value with its label as a comment. The one place
// that reads or writes TOML (toml++).
#include <string>
#include <string_view>

#include "problem/settings.hpp"

namespace kav {

// The values of a case file's text as they stand, each with its line and key ("fluid.RENUM"),
// unchecked: checkSettings checks them as it checks a problem file's. A file that is
// not TOML, a key no table holds and a value not of its kind are a FileError naming
// name, the line and the key.
ProblemSettings parseCase(std::string_view text, const std::string& name);

// The same from the file path (a regular file).
ProblemSettings readCaseFile(const std::string& path);

// The problem as a case file: every value it gives, in the problem file's order.
// Floats are written in their shortest form that reads back to the same float. A name
// that is not ASCII cannot be kept: std::invalid_argument says which.
std::string caseText(const ProblemSettings& s);

// Writes caseText to path, over nothing but an empty file or an earlier case file, and
// through a temporary: a failure leaves the old file whole. Throws FileError.
void writeCaseFile(const ProblemSettings& s, const std::string& path);

}  // namespace kav
