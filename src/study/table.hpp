#pragma once
// The tables of a study: for a sweep one row per case, its swept values, the run
// summary's outcome and quantities, and how the case ran, sorted by the swept values.
#include <string>
#include <vector>

#include "study/cases.hpp"
#include "study/values.hpp"

namespace kav {

// The first cell of a grid study's table.
inline constexpr const char* kGridTableStart = "quantity,";

struct SweepTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // a cell that is null or missing is empty
};

// The columns after the swept names: status and the summary's outcome and quantities
// (those of the first case that has a summary, in its order, then any others in
// theirs), then the batch options of the set-up, the tries, the host and wall seconds
// of the last run, and why a case failed. A case not run yet says "pending".
SweepTable sweepTable(const std::vector<std::string>& names, const std::vector<SweepCase>& cases,
                      const std::vector<CaseResult>& results, const std::vector<std::string>& batch);

// Every column a sweep's table can have besides the swept names, the summary's
// included: what a picture may ask for before any case has run.
std::vector<std::string> sweepTableColumns();

// The table as CSV, cells quoted where they must be.
std::string csvText(const SweepTable& t);

// The column named name, or -1.
int tableColumn(const SweepTable& t, const std::string& name);

// What writing a study's table at path would refuse, found before any case runs: its
// folder missing or not writable, a folder of its name, and an old file that is not
// a table of a study (the problem file, say). Throws FileError naming path.
void checkTablePath(const std::string& path);

// Writes the table's text at path after the same checks. Throws FileError.
void writeStudyTable(const std::string& path, const std::string& text);

}  // namespace kav
