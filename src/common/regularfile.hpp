#pragma once
// Existing files opened for reading. The open never blocks, so that a pipe of the
// name cannot hang the program, and the check that it is a regular file is made on
// the opened descriptor, so that what is read is what was checked. A folder, pipe,
// device or socket is refused with what it is.
#include <sys/stat.h>

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

namespace kav {

// What a file of this mode is, as a message says it ("is a folder", "is a named
// pipe", ...); empty for a regular file.
std::string notRegular(mode_t mode);

class ReadFile {
 public:
  // Throws FileError naming name when it cannot be opened or is not a regular file.
  explicit ReadFile(const std::string& name);
  ~ReadFile();
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;

  const struct stat& status() const { return st_; }
  // Up to n bytes; fewer only at the end of the file. Throws FileError.
  std::size_t read(void* buf, std::size_t n);

 private:
  std::string name_;
  int fd_ = -1;
  struct stat st_ {};
};

// The whole of a regular file. Throws FileError naming name.
std::string readWholeFile(const std::string& name);

// The file as a stream, read as the reader asks for it.
class ReadStream : public std::istream {
 public:
  explicit ReadStream(const std::string& name);

 private:
  class Buffer : public std::streambuf {
   public:
    explicit Buffer(const std::string& name) : file_(name) {}

   protected:
    int_type underflow() override;

   private:
    ReadFile file_;
    char buf_[65536];
  };
  Buffer buffer_;
};

}  // namespace kav
