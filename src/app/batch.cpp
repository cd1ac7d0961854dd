#include "app/batch.hpp"

#include <csignal>
#include <cstdio>

#include "app/gridcheck.hpp"
#include "app/reinit.hpp"
#include "common/error.hpp"
#include "common/units.hpp"
#include "core/contro.hpp"
#include "core/flowstate.hpp"
#include "files/datafile.hpp"
#include "files/export.hpp"
#include "files/fieldfile.hpp"
#include "graphics/picturefile.hpp"
#include "graphics/zoomwindow.hpp"
#include "problem/input.hpp"
#include "ui/screen.hpp"

namespace kav {
namespace {

// Ctrl-C stops the solve as ESC would; what follows the solve (the save) still runs.
extern "C" void onInterrupt(int) { requestEscape(); }

int exitStatus(SolveEnd end) {
  switch (end) {
    case SolveEnd::Converged:
      return 0;
    case SolveEnd::IterationLimit:
      return 3;
    case SolveEnd::Interrupted:
      return 130;
  }
  return 1;
}

// Each picture on its own: one that cannot be written keeps none of the others back.
bool writePictures(const std::vector<PlotRequest>& plots) {
  bool ok = true;
  for (const PlotRequest& p : plots) {
    try {
      writePicture(p.picture, p.file, p.options);
    } catch (const FileError& e) {
      std::fprintf(stderr, "kavitron: %s\n", e.what());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int runBatch(const Options& opts) {
  ConsoleSink console;
  if (!opts.quiet) attachUnit(WCALC, &console);
  struct sigaction sa {};
  sa.sa_handler = onInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);

  int status = 1;
  try {
    INPUT();
    std::vector<std::string> grid = gridCheckMessage();
    if (!grid.empty()) {
      for (const std::string& l : grid) std::fprintf(stderr, "kavitron: %s\n", l.c_str());
      return 1;
    }
    FRESH = true;
    REINIT = true;
    ZOOMINIT();
    if (!opts.load.empty()) {
      reinitIfPending();
      FLDIN = FIELDNAME(opts.load);
      INFIELD();
    }
    SolveEnd end = SolveEnd::Converged;
    for (int n = 0; n < opts.solves; ++n) {
      reinitIfPending();
      end = CONTRO();
      if (end == SolveEnd::Interrupted) break;
    }
    if (!opts.save.empty()) {
      FLDOUT = FIELDNAME(opts.save);
      OUTFIELD();
    }
    for (const Options::Export& x : opts.exports) {
      const std::string base = EXPBASE(x.name);
      for (const ExportFile& f : exportFiles(x.variable)) {
        f.write(base);
        if (!opts.quiet) std::printf("File [%s%s] created.\n", base.c_str(), f.label);
      }
    }
    std::fflush(stdout);
    status = writePictures(opts.plots) ? exitStatus(end) : 1;
  } catch (const FileError& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "kavitron: %s\n", e.what());
    status = 1;
  }
  attachUnit(WCALC, nullptr);
  return status;
}

}  // namespace kav
