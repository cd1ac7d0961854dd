#pragma once
// Replacing a file without risking the old one: the new content goes to a temporary
// file beside the target, which is renamed over the target only once every write and
// the close have succeeded. On any failure the old file stays as it was and the
// temporary is removed.
#include <cstddef>
#include <string>

namespace kav {

// What an existing file of the target's name may hold for it to be replaced.
enum class OldContent {
  Any,        // data files: meant to be rewritten
  FlowField,  // flow-field saves: anything else (a problem file, say) is refused
};

class FileReplacement {
 public:
  // Checks the target and creates the temporary. Refuses a blank name, a folder,
  // anything that is not a regular file, a file we may not write, and an old file
  // that `allowed` does not cover. Throws FileError naming `name`.
  FileReplacement(std::string name, OldContent allowed);
  ~FileReplacement();  // removes the temporary unless committed
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& name() const { return name_; }
  const std::string& tempPath() const { return temp_; }

  // Appends bytes to the temporary through the descriptor the constructor opened.
  void write(const void* data, std::size_t n);
  // Closes that descriptor, for writers that open tempPath() themselves.
  void releaseDescriptor();
  // Puts the temporary on disk and renames it over the target.
  void commit();

 private:
  [[noreturn]] void fail(int err) const;
  void closeDescriptor();

  std::string name_;    // as the user gave it, for messages
  std::string target_;  // what gets replaced: name_, or where a link of that name leads
  std::string temp_;
  int fd_ = -1;
  bool committed_ = false;
};

// The first byte of every flow-field file, and of its escaped variant.
constexpr unsigned char kFieldMarker = 0xFD;
constexpr unsigned char kFieldMarkerEscaped = 0xFC;

}  // namespace kav
