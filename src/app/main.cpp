#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "app/batch.hpp"
#include "app/cmdline.hpp"
#include "common/complaint.hpp"
#include "app/gridcheck.hpp"
#include "app/interactive.hpp"
#include "app/problemsource.hpp"
#include "app/studycommand.hpp"
#include "run/run.hpp"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "sweep") == 0) return kav::sweepCommand(std::vector<std::string>(argv + 2, argv + argc));
  if (argc > 1 && std::strcmp(argv[1], "converge") == 0)
    return kav::convergeCommand(std::vector<std::string>(argv + 2, argv + argc));
  kav::Options opts;
  try {
    opts = kav::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    kav::complain(e.what());
    std::fputs(kav::kUsageHint, stderr);
    return kav::kUsageStatus;
  }
  if (opts.help) {
    std::fputs(kav::usageText().c_str(), stdout);
    return 0;
  }
  if (opts.version) {
    std::printf("kavitron %s\n", KAV_VERSION);
    return 0;
  }
  if (!opts.dir.empty() && chdir(opts.dir.c_str()) != 0) {
    kav::complain(opts.dir + ": " + std::strerror(errno));
    return 1;
  }
  if (!opts.writeCase.empty()) return kav::runWriteCase(opts.problem, opts.writeCase);
  // The one run of the program, in the current folder.
  kav::Run run(kav::runOptions(opts));
  return opts.batch ? kav::runBatch(run, opts) : kav::runInteractive(run, opts);
}
