#pragma once
// The record a study keeps in its folder (sweep.json): the cases and batch options of
// its last sweep and the Slurm job array running them, so that a sweep started again
// after its watcher was killed, or detached, finds the array instead of submitting
// another, and `sweep --status` can say where it stands.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kav {

inline constexpr const char* kStudyRecord = "sweep.json";

struct StudyRecord {
  std::vector<std::string> cases;  // folder names, in the table's order of the sweep
  std::vector<std::string> batch;
  std::string job;                    // the Slurm job array, empty when none
  std::vector<std::string> jobCases;  // the folders it runs
};

// The record of dir, nothing when there is none. Throws FileError for one that is not
// a record.
std::optional<StudyRecord> readStudyRecord(const std::filesystem::path& dir);

// Throws FileError.
void writeStudyRecord(const std::filesystem::path& dir, const StudyRecord& r);

}  // namespace kav
