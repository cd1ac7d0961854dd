#pragma once
// A parameter study on a Slurm cluster: the cases as one job array, one task per case
// on one core, submitted with sbatch and watched with squeue.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "study/pool.hpp"

namespace kav {

// A word for a POSIX shell: quoted unless it is plainly safe.
std::string shellWord(const std::string& w);

// The words of OPTIONS as a POSIX shell splits them: blanks between words, quotes
// '...' and "..." and backslashes. Throws std::invalid_argument for an open quote.
std::vector<std::string> shellWords(std::string_view text);

// Throws std::invalid_argument for an sbatch option the sweep sets itself (--array).
void checkSbatchOptions(const std::vector<std::string>& options);

// The job script: task N runs the Nth folder with `sweep --run-case`. The folders
// are in the script itself, which sbatch keeps as it was submitted, so a later
// submission from the same study cannot change what an earlier one runs.
std::string jobScript(const std::vector<std::filesystem::path>& folders, const std::vector<std::string>& batch,
                      int timeout);

// Writes the script into dir and submits it with sbatch (its options first); returns
// the job's id. Throws std::runtime_error when sbatch cannot submit.
std::string submitArray(const std::filesystem::path& dir, const std::vector<std::filesystem::path>& folders,
                        const std::vector<std::string>& batch, const std::vector<std::string>& sbatchOptions,
                        int timeout);

// The tasks of the job still pending, running or ending (left, -1 when squeue does not
// answer), how many of them run and how many are ending: those start nothing more.
struct QueuedTasks {
  int left = -1;
  int running = 0;
  int ending = 0;
};
QueuedTasks queuedTasks(const std::string& job);

// Shows the progress of the job's folders until no task is left in the queue, each
// case's end counted into counts and told to progress. Ctrl-C cancels the array and
// waits (half a minute at most) for its tasks to leave the queue; finished cases keep
// their results.
PoolEnd watchArray(const std::string& job, const std::vector<std::filesystem::path>& folders, SweepCounts& counts,
                    Progress& progress);

}  // namespace kav
