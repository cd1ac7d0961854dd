#pragma once
// Running the cases of a parameter study: one batch run of the program in a case
// folder, and a pool of such runs on this machine.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "study/progress.hpp"

namespace kav {

// The program's own file, for starting its batch runs.
std::string programPath();

// The batch run of a case: PROGRAM -C FOLDER --batch --quiet --summary summary.json
// RUNOPTIONS.
std::vector<std::string> caseCommand(const std::string& folder, const std::vector<std::string>& runOptions);

// Starts the case's next batch run in folder (the options of caseRunOptions), its
// output and errors going to files there, with the signals as a fresh process has
// them. Throws FileError when it cannot start.
// The batch options of a case run jobs at a time: a multigrid case not told its threads
// takes its share of the cores rather than every core, which jobs of such cases side by
// side would oversubscribe.
std::vector<std::string> withCoreShare(const std::vector<std::string>& batch, int jobs);

pid_t startCase(const std::filesystem::path& folder, const std::vector<std::string>& batch);

// Runs one case to its end, SIGINT and SIGTERM passed on to it, stopped after timeout
// seconds (0: never). Returns 0 when it left a summary, 1 otherwise.
int runOneCase(const std::filesystem::path& folder, const std::vector<std::string>& batch, int timeout);

enum class PoolEnd { Finished, Interrupted };

struct PoolSettings {
  int jobs = 1;
  int timeout = 0;  // seconds a case may run, 0: no limit
};

// Runs the folders' cases, at most jobs at a time, counting each end into counts and
// telling progress; prepare readies each folder just before its case starts, so that
// writing them goes on beside the running cases. A case whose folder cannot be
// readied or whose run cannot start counts as failed. Ctrl-C (SIGINT) or SIGTERM stops
// every running case as Ctrl-C stops a batch run and waits for them; cases that
// finished keep their results.
PoolEnd runPool(const std::vector<std::filesystem::path>& folders, const std::vector<std::string>& batch,
                 const PoolSettings& settings, SweepCounts& counts, Progress& progress,
                 const std::function<void(const std::filesystem::path&)>& prepare);

// Counts a case's end into counts: done, failed or neither (stopped before it ended).
void countEnd(SweepCounts& counts, const CaseResult& r);

}  // namespace kav
