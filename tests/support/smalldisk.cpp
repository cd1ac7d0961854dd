/*
 * Mounts a tmpfs and fills it to a chosen remainder, so that a test can really run out of room;
 * the destructor unmounts only what was mounted.
 */
#include "support/smalldisk.hpp"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <fstream>
#include <stdexcept>

namespace kav::test {

SmallDisk::SmallDisk(std::filesystem::path folder, const std::string& size) : path_(std::move(folder)) {
  std::filesystem::create_directories(path_);
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount(path_.c_str());
}

void SmallDisk::leaveFree(std::uintmax_t bytes) {
  struct statvfs vs {};
  if (::statvfs(path_.c_str(), &vs) != 0) throw std::runtime_error("statvfs failed");
  const std::uintmax_t avail = static_cast<std::uintmax_t>(vs.f_bavail) * vs.f_frsize;
  if (avail < bytes) throw std::runtime_error("the small disk has less room than asked for");
  std::ofstream filler(path_ / ".filler", std::ios::binary | std::ios::app);
  const std::string block(4096, 'f');
  // The last block may be shorter: 10000 bytes go out as 4096, 4096 and 1808.
  for (std::uintmax_t n = avail - bytes; n > 0;) {
    const std::uintmax_t k = n < block.size() ? n : block.size();
    filler.write(block.data(), static_cast<std::streamsize>(k));
    n -= k;
  }
  // Closing flushes the buffer, so a late write error is seen by the check below.
  filler.close();
  if (!filler) throw std::runtime_error("could not fill the small disk");
}

}  // namespace kav::test
