#pragma once
// Graphs in the report style of the picture files: white page, round-numbered axes
// with their titles, a key, text in a real font. Each is a function of plain data
// alone and gives a display list in inches on a page of the given size, y up.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/plotdev.hpp"
#include "graphics/reportplots.hpp"

namespace kav {

// A named set of points, drawn as a line or as marks.
struct PlotSeries {
  std::string_view label;
  std::span<const float> x, y;
};

// A series drawn on a logarithmic axis: log10 of its values, NaN for those at or below 0.
struct LogSeries {
  const PlotSeries* series;
  std::vector<float> log;
};
// The series with a finite value above 0; the others (an equation not solved) left out.
std::vector<LogSeries> logSeries(std::span<const PlotSeries> all);

// The residuals against the iteration, on a logarithmic axis of whole decades; a series
// with no value above 0 (an equation not solved) is left out, as are the points at or
// below 0 in the others, which break the line.
DisplayList reportResiduals(std::span<const PlotSeries> residuals, const ReportPage& page);

// The finite extremes of values; lo > hi when there is none.
struct Extent {
  float lo = INFINITY, hi = -INFINITY;
  void add(float v);
};
// What the centre-line graph spans: u and y of the vertical line, x and v of the
// horizontal one, the published values included.
struct CentreExtents {
  Extent u, y, x, v;
};
CentreExtents centreExtents(const PlotSeries& u, const PlotSeries& v, std::span<const PlotSeries> uPublished,
                            std::span<const PlotSeries> vPublished);

// The axis titles of the centre-line graph, and the line under its heading.
struct CentreLineTitles {
  std::string u, v, x, y, caption;
};

// Left, u(y) on the vertical centre line (u across, y up); right, v(x) on the horizontal
// one (x across, v up). The computed profiles are lines, each published set a marker of
// its own (open circles, then discs), all named in the key.
DisplayList reportCentreLines(const PlotSeries& u, const PlotSeries& v, std::span<const PlotSeries> uPublished,
                              std::span<const PlotSeries> vPublished, const CentreLineTitles& titles,
                              const ReportPage& page);

// One curve of a parameter study: its label (empty for a single curve) and its points.
struct GraphCurve {
  std::string label;
  std::vector<std::pair<double, double>> points;
};

// y against x, one line with its points marked for each curve, in the order given,
// each point sorted by x; logX: a logarithmic x axis (every x above 0). The note, if
// any, goes under the heading.
DisplayList reportGraph(std::vector<GraphCurve> curves, const std::string& xTitle, const std::string& yTitle,
                        bool logX, const std::string& note, const ReportPage& page);

// One quantity of a grid study: its value against the grid spacing, and the lines it is
// read against.
struct ConvergencePanel {
  std::string title;  // the quantity
  std::string note;   // how it converges, over a panel or under the heading of one alone
  std::vector<std::pair<double, double>> points;  // (spacing, value), spacing above 0
  std::optional<double> extrapolated;             // the value at zero spacing
  std::optional<double> band;                     // the half-width round it (the GCI)
  std::optional<double> published;
};

// The page of a grid study's picture for this many panels: 8 inches wide, one panel
// on a page of its own, more in rows of up to three.
ReportPage convergencePage(size_t panels);

// Each quantity against the grid spacing on a logarithmic axis, the computed points
// joined, the extrapolated value a dashed line in its band and the published one a line
// of its own, a key under the heading.
DisplayList reportConvergence(const std::vector<ConvergencePanel>& panels, const std::string& heading,
                              const ReportPage& page);

}  // namespace kav
