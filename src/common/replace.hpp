#pragma once
// Replacing a file without risking the old one: the new content goes to a temporary
// file beside the target, which is renamed over the target only once every write and
// the close have succeeded. On any failure the old file stays as it was and the
// temporary is removed.
#include <sys/stat.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "common/units.hpp"

namespace kav {

// A look at the file about to be replaced, before anything is written: throws
// FileError naming `name` to refuse it. target is the file itself (where a link of
// that name leads), old its status.
using OldFileCheck = void (*)(const std::string& name, const std::string& target, const struct stat& old);

class FileReplacement {
 public:
  // Checks the target and creates the temporary. Refuses a blank name, a folder,
  // anything that is not a regular file, a file we may not write, and an old file
  // that `check` refuses. Throws FileError naming `name`. Temporaries of the target
  // left by a process that is gone are removed first.
  explicit FileReplacement(std::string name, OldFileCheck check = nullptr);
  ~FileReplacement();  // removes the temporary unless committed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tempPath() const { return temp_; }
  // The temporary's descriptor, open for writing until commit.
  int descriptor() const { return fd_; }

  // Starts the temporary with the old file's bytes, for a file that is continued.
  void copyOld();
  // Appends bytes to the temporary.
  void write(const void* data, std::size_t n);
  // Puts the temporary on disk and renames it over the target.
  void commit();

 private:
  [[noreturn]] void fail(int err) const;
  void closeDescriptor();

  std::string name_;    // as the user gave it, for messages
  std::string target_;  // what gets replaced: name_, or where a link of that name leads
  std::string temp_;
  int fd_ = -1;
  bool exists_ = false;
  bool committed_ = false;
};

// What FileReplacement(name, check) would refuse, found before anything is written
// (a run checks its outputs so before it solves): for a file not there yet, also a
// folder that is missing or may not be written in. Throws FileError naming name.
void checkReplaceable(const std::string& name, OldFileCheck check = nullptr);

// The name of the temporary for a file called base (no folder) made by process pid
// as its n-th: base, cut if need be so that the whole fits a file name, then
// ".~kav<pid>-<n>".
std::string tempName(const std::string& base, long pid, long n);

// The whole of name replaced by bytes at once (any old file may be replaced). Throws
// FileError naming name, the old file left as it was.
void replaceFile(const std::string& name, std::string_view bytes);

// A sink of text lines (each ended with CR LF) writing through a replacement of name,
// started with the old file's bytes when continued: its close() puts the new file in
// place; a sink dropped without a close, or one whose write failed, leaves the old file
// as it was. Throws FileError.
std::unique_ptr<UnitSink> replacementText(const std::string& name, OldFileCheck check = nullptr,
                                          bool continued = false);

}  // namespace kav
