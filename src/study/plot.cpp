#include "study/plot.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#include "common/replace.hpp"
#include "files/oldcontent.hpp"
#include "graphics/cairorender.hpp"
#include "graphics/reportgraphs.hpp"
#include "graphics/reportrender.hpp"

namespace kav {

SweepPlotRequest parseSweepPlot(std::string_view arg) {
  const size_t colon = arg.find(':');
  const size_t eq = arg.find('=');
  if (colon == std::string_view::npos || eq == std::string_view::npos || colon == 0 || eq < colon + 2 ||
      eq + 1 >= arg.size())
    throw std::invalid_argument("--plot needs Y:X=FILE, Y a column of the table and X a swept name, not " +
                                std::string(arg));
  SweepPlotRequest r{std::string(arg.substr(0, colon)), std::string(arg.substr(colon + 1, eq - colon - 1)),
                     std::string(arg.substr(eq + 1))};
  r.x = sweptName(r.x);
  if (!knownPictureType(r.file))
    throw std::invalid_argument("--plot: the file must end in .png, .svg or .pdf, not " + r.file);
  return r;
}

void checkSweepPlot(const SweepPlotRequest& request, const std::vector<SweptGroup>& groups) {
  const std::vector<std::string> names = sweptNames(groups);
  if (request.x != "RI") {
    const auto at = std::find(names.begin(), names.end(), request.x);
    if (at == names.end()) throw std::invalid_argument("--plot: " + request.x + " is not a swept name");
    const size_t column = static_cast<size_t>(at - names.begin());
    size_t k = column;
    for (const SweptGroup& g : groups) {
      if (k < g.names.size()) {
        for (const std::vector<std::string>& row : g.rows) {
          if (sweepNumber(row[k])) continue;
          throw std::invalid_argument("--plot: " + request.x + " takes " + (row[k] == "T" || row[k] == "F" ? "logical values (T, F)" : "the value " + row[k]) +
                                      ", not numbers: it cannot be an axis");
        }
        break;
      }
      k -= g.names.size();
    }
  }
  const std::vector<std::string> columns = sweepTableColumns();
  if (std::find(names.begin(), names.end(), request.y) == names.end() &&
      std::find(columns.begin(), columns.end(), request.y) == columns.end())
    throw std::invalid_argument("--plot: the table has no column " + request.y);
  checkReplaceable(request.file, oldContentCheck(OldContent::Picture));
}

SweepCurves sweepCurves(const SweepTable& table, const std::vector<std::string>& swept,
                        const SweepPlotRequest& request) {
  // Ri is no swept name but each case's GRNUM / RENUM^2: its curves are those of the
  // other swept names.
  const bool richardson = request.x == "RI";
  const int ix = tableColumn(table, richardson ? "Ri" : request.x);
  const int iy = tableColumn(table, request.y);
  if (ix < 0 || (!richardson && std::find(swept.begin(), swept.end(), request.x) == swept.end()))
    throw std::invalid_argument("--plot: " + request.x + " is not a swept name");
  if (iy < 0) throw std::invalid_argument("--plot: the table has no column " + request.y);
  auto groups = [&](const std::string& name) {
    return name != table.header[static_cast<size_t>(ix)] && !(richardson && (name == "RENUM" || name == "GRNUM"));
  };

  // A solve that did not converge has no result to show: it is left out, and said so.
  const int status = tableColumn(table, "status");
  SweepCurves out;
  std::map<std::string, GraphCurve> byOthers;  // the table's order is the values' order
  std::vector<std::string> order;
  for (const auto& row : table.rows) {
    std::string label;
    for (const std::string& name : swept)
      if (groups(name))
        label += (label.empty() ? "" : ", ") + name + "=" + row[static_cast<size_t>(tableColumn(table, name))];
    if (!byOthers.count(label)) order.push_back(label);
    GraphCurve& c = byOthers[label];
    c.label = label;
    const std::optional<double> x = sweepNumber(row[static_cast<size_t>(ix)]);
    const std::optional<double> y = sweepNumber(row[static_cast<size_t>(iy)]);
    if (status >= 0 && row[static_cast<size_t>(status)] != "converged") {
      ++out.leftOut;
    } else if (x && y) {
      c.points.emplace_back(*x, *y);
    }
  }
  for (const std::string& label : order) out.curves.push_back(std::move(byOthers[label]));
  return out;
}

void writeSweepPlot(const SweepTable& table, const std::vector<std::string>& swept, const SweepPlotRequest& request) {
  SweepCurves drawn = sweepCurves(table, swept, request);
  std::vector<GraphCurve>& curves = drawn.curves;
  const int leftOut = drawn.leftOut;
  double xmin = INFINITY, xmax = -INFINITY;
  for (const GraphCurve& c : curves) {
    for (const auto& [x, y] : c.points) {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
    }
  }
  if (!std::isfinite(xmin))
    throw std::invalid_argument("--plot: no converged case has a value of " + request.y + " yet");
  const bool logX = xmin > 0 && xmax >= 100 * xmin;
  const std::string note =
      leftOut > 0 ? std::to_string(leftOut) + (leftOut > 1 ? " cases" : " case") + " left out: not converged" : "";
  const ReportPage page = reportPage(0, 0);
  writeReportFile(reportGraph(std::move(curves), request.x == "RI" ? "Ri" : request.x, request.y, logX, note, page),
                  request.file, 0, 0);
}

}  // namespace kav
