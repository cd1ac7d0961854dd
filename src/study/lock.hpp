#pragma once
// One sweep at a time on a study: the folder's sweep.lock, held by the process that
// runs the sweep (an advisory lock that ends with the process, so a lock left by a
// process that is gone is simply taken over) and naming it for the one refused.
#include <filesystem>

namespace kav {

inline constexpr const char* kStudyLock = "sweep.lock";

class StudyLock {
 public:
  // Takes dir/sweep.lock; throws FileError naming the lock file and the process that
  // holds it.
  explicit StudyLock(const std::filesystem::path& dir);
  ~StudyLock();  // the file goes
  StudyLock(const StudyLock&) = delete;
  StudyLock& operator=(const StudyLock&) = delete;

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace kav
