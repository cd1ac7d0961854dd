#pragma once
// The picture of a parameter study: a column of its table against a swept value,
// one curve for each combination of the other swept values.
#include <string>
#include <string_view>
#include <vector>

#include "graphics/reportgraphs.hpp"
#include "study/table.hpp"
#include "study/values.hpp"

namespace kav {

struct SweepPlotRequest {
  std::string y;  // a column of the table
  std::string x;  // a swept name, or RI: the Richardson number GRNUM / RENUM^2
  std::string file;
};

// Parses Y:X=FILE; throws std::invalid_argument.
SweepPlotRequest parseSweepPlot(std::string_view arg);

// What the picture asks of the study, checked before any case runs: X a swept name
// whose values are numbers (or Ri), Y a column the table will have, and a file that
// may be written (its folder there, an old file a picture). Throws
// std::invalid_argument, or FileError for the file.
void checkSweepPlot(const SweepPlotRequest& request, const std::vector<SweptGroup>& groups);

// The curves of the picture: one per combination of the other swept names (for Ri,
// the swept names but RENUM and GRNUM), their points the converged cases with a number
// in both columns; the cases that did not converge are counted. Throws
// std::invalid_argument for a column the table does not have.
struct SweepCurves {
  std::vector<GraphCurve> curves;
  int leftOut = 0;
};
SweepCurves sweepCurves(const SweepTable& table, const std::vector<std::string>& swept,
                        const SweepPlotRequest& request);

// Draws the picture from the table's converged cases that have a number in both
// columns in the report style, and says how many others were left out; a swept value
// spanning two decades or more gets a logarithmic axis. Throws
// std::invalid_argument when no case has a point yet, FileError when the file cannot
// be written.
void writeSweepPlot(const SweepTable& table, const std::vector<std::string>& swept, const SweepPlotRequest& request);

}  // namespace kav
