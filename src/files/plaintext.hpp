#pragma once
// Text files for other programs (JSON, CSV, VTK): numbers in the shortest decimal form
// that reads back to the same single-precision value.
#include <string>

namespace kav {

void appendShortest(std::string& out, float x);

}  // namespace kav
