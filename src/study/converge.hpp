#pragma once
// A grid-convergence study: the study's case on a sequence of grids, run through the
// sweep, then for each quantity of the run summary its values, the observed order of
// accuracy from the three finest grids, the Richardson-extrapolated value, the grid
// convergence index of the finest grid, and the published value where there is one.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "study/gci.hpp"
#include "study/sweep.hpp"

namespace kav {

// --plot [NAME=]FILE: one quantity, or (no name) every one that changes with the grid.
struct ConvergencePlotRequest {
  std::string quantity;
  std::string file;
};

// Parses [NAME=]FILE; throws std::invalid_argument.
ConvergencePlotRequest parseConvergencePlot(const std::string& arg);

struct ConvergeRequest {
  SweepRequest sweep;      // the folder, pool or Slurm, batch options; its swept values are made here
  std::vector<int> grids;  // nodes in x of each grid, at least three
  std::vector<SweptGroup> values;  // values of the problem file set for every grid, one each
  int capacity = 0;        // the batch options' --max-nodes, raised for the finest grid
  std::string summary;     // empty: DIR/converge.json
  std::string table;       // empty: none
  std::vector<ConvergencePlotRequest> plots;
};

// The values of one grid of the study.
struct GridOfStudy {
  int nptx = 0, npty = 0, imon = 0, jmon = 0;
};

// The grids' node counts and monitoring nodes for a study whose problem file has a grid
// of nptx x npty nodes, monitored at (imon, jmon): NPTY keeps the cells' aspect ratio
// and the monitoring node its place.
std::vector<GridOfStudy> studyGrids(const std::vector<int>& grids, int nptx, int npty, int imon, int jmon);

// One quantity over the grids (coarsest first).
struct QuantityStudy {
  std::string name;
  std::vector<std::optional<double>> values;  // null where a grid gave none
  GridConvergence convergence;                // of the three finest grids
  std::string note;                           // why there is no convergence to tell
  std::optional<double> published;
  std::string publishedSource;
  std::optional<bool> within;  // the published value inside the extrapolated one +- GCI
};

// The quantities of the summaries of the grids, spacing h of each (coarsest first),
// judged on the three finest grids that converged; each summary's "case" names the
// benchmark for the published values.
std::vector<QuantityStudy> studyQuantities(const std::vector<double>& h, const std::vector<nlohmann::ordered_json>& summaries);

// Runs the study; returns the exit status of the sweep that ran it (1 also when an
// output could not be written). Throws FileError and std::invalid_argument for a study
// that cannot start.
int runConverge(const ConvergeRequest& request);

}  // namespace kav
