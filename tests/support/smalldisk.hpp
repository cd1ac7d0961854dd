#pragma once
// A full disk on demand: a small tmpfs that the test mounts itself, taken down at the
// end. Mounting needs privileges; where it fails, mounted() is false and the test
// skips with a notice.
#include <cstdint>
#include <filesystem>
#include <string>

namespace kav::test {

class SmallDisk {
 public:
  // Mounts a tmpfs of size (as mount takes it: "100k") on folder, made if missing.
  SmallDisk(std::filesystem::path folder, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }
  // Fills the disk with a file ".filler" until only bytes (a multiple of the page
  // size) are free.
  void leaveFree(std::uintmax_t bytes);

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

inline constexpr const char* kNoSmallDisk = "cannot mount a small tmpfs here";

}  // namespace kav::test
