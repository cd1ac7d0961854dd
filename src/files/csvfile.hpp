#pragma once
// Comma-separated tables of the results for pandas, gnuplot and spreadsheets: a header
// row, LF line ends, numbers in their shortest exact form.
#include <string>

#include "core/flowcasefwd.hpp"
#include "files/outputheads.hpp"

namespace kav {

// The table as text.
std::string csvText(const FlowCase& c, CsvKind kind);

// Writes csvText through a temporary and a rename; throws FileError naming path.
void writeCsv(const FlowCase& c, CsvKind kind, const std::string& path);

}  // namespace kav
