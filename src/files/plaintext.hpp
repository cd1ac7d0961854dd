#pragma once
// Text files for other programs (JSON, CSV, VTK): numbers in the shortest decimal form
// that reads back to the same single-precision value, and a whole file replaced at once.
#include <string>

namespace kav {

void appendShortest(std::string& out, float x);

// Writes text to a temporary beside path and renames it over path; throws FileError
// naming path, the old file left as it was.
void replaceWithText(const std::string& path, const std::string& text);

}  // namespace kav
