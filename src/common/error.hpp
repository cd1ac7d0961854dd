#pragma once
// The one error type of file operations: it names the file and says what went wrong.
#include <stdexcept>
#include <string>

namespace kav {

class FileError : public std::runtime_error {
 public:
  FileError(std::string file, std::string reason)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// The operating system's words for errno value err.
std::string osReason(int err);

}  // namespace kav
