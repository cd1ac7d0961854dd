#pragma once
// The command line: kavitron [-C DIR] [--batch [batch options]] [--help] [--version]
#include <string>
#include <vector>

#include "app/problemsource.hpp"
#include "common/capacity.hpp"
#include "common/cores.hpp"
#include "core/flowstate.hpp"
#include "run/run.hpp"
#include "views/outputs.hpp"

namespace kav {

struct Options {
  std::string dir;   // -C DIR: work in DIR
  int maxNodes = kDefaultCapacity;  // --max-nodes N: the grid capacity each way
  Convection scheme = Convection::Hybrid;  // --scheme S
  GridLayout grid = GridLayout::Stretched;  // --grid G
  Precision precision = Precision::Single;  // --precision P
  bool multigrid = false;                   // --multigrid
  int threads = 0;  // --threads N: the multigrid cycle's (0: the cores the process may use)
  ProblemSource problem;                    // --case FILE, --set NAME=VALUE...
  std::string writeCase;                    // --write-case FILE: write the problem as a case file, and end
  bool batch = false;
  bool help = false;
  bool version = false;
  // Batch mode only.
  bool quiet = false;     // no progress lines
  std::string load;       // flow field to load before the first solve
  std::string save;       // flow field to save after the last solve
  int solves = 1;         // "Solve Prob" this many times in a row
  // --export, --summary, --vtk, --csv and --plot: what the run writes after its last
  // solve, in the order it writes them (by option, each option's in the order given).
  std::vector<OutputRequest> outputs;
};

// What the options make a run with: the methods and the capacity (in the current folder).
RunOptions runOptions(const Options& o);

// Parses argv; throws std::invalid_argument with a message for a bad command line.
Options parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

// A bad command line: its one line, then this hint, and this exit status (the sweep's too).
inline constexpr const char* kUsageHint = "Try 'kavitron --help'.\n";
inline constexpr int kUsageStatus = 2;

}  // namespace kav
