#pragma once
// A parameter study: the case folders of every combination of the swept values, each
// case solved by a batch run of the program, here or on a Slurm cluster, and the
// table and pictures of what they gave.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "study/cases.hpp"
#include "study/plot.hpp"
#include "study/values.hpp"

namespace kav {

// A study of more cases is refused unless asked for; none holds more than the most.
inline constexpr std::size_t kCasesWithoutAsking = 10000;
inline constexpr std::size_t kMostCases = 1000000;

// The exit statuses of a study, as those of a batch run: every case converged, some
// stopped at their iteration limit or diverged (none failed), something failed or
// did not run, stopped by Ctrl-C.
inline constexpr int kStudyConverged = 0;
inline constexpr int kStudyNotConverged = 3;
inline constexpr int kStudyFailed = 1;
inline constexpr int kStudyInterrupted = 130;

struct SweepRequest {
  std::filesystem::path dir = ".";  // the study's folder, holding its PROB.INP
  std::vector<SweptGroup> groups;
  int jobs = 0;                                    // 0: one per core
  int timeout = 0;                                 // seconds a case may run, 0: no limit
  int retries = 0;                                 // further tries of a case that failed
  bool yes = false;                                // a study beyond the limits of size is meant
  std::optional<std::vector<std::string>> sbatch;  // on Slurm, with these options to sbatch
  bool detach = false;                             // on Slurm: submit and return
  std::string table;  // empty: DIR/sweep.csv; like the pictures', relative to where the command was typed
  std::vector<SweepPlotRequest> plots;
  bool printJobs = false;
  std::vector<std::string> batch;  // the batch options of every case
  CheckMaker makeCheck;            // what a case's problem must pass for those options
};

struct SweepResult {
  int status = kStudyFailed;
  std::vector<std::string> names;  // the swept names, in the order of each case's values
  std::vector<SweepCase> cases;
  std::vector<CaseResult> results;  // of each case, as its folder holds it at the end
};

// Runs the study. Throws FileError and std::invalid_argument for a study that cannot
// start, before any case has run or any folder was written.
SweepResult runSweep(const SweepRequest& request);

// Where the last sweep of dir stands: its cases' counts and its Slurm array's tasks in
// the queue, printed; returns 0, or throws FileError when no sweep has run there.
int sweepStatus(const std::filesystem::path& dir);

// One case (a task of a job array, a line of --print-jobs): folder, named as a case of
// the study in its parent folder (NAME=VALUE,...), is written first unless it holds
// that case for these batch options. Returns 0 when the case left a summary. Throws
// FileError naming folder as given when it is no case and not there.
int runCase(const std::filesystem::path& folder, const std::vector<std::string>& batch, int timeout);

}  // namespace kav
