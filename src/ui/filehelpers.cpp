#include "ui/filehelpers.hpp"

#include <sys/stat.h>

#include "ui/messages.hpp"
#include "ui/system.hpp"

namespace kav {

void CHKEXST(std::string_view name, std::string& fullPath, bool& exists) {
  const std::string folder = PROGDIR();
  fullPath = folder + std::string(trimmed(name));
  struct stat st {};
  // Without a known folder the bare name would be looked for in the current one.
  exists = !folder.empty() && !trimmed(name).empty() && ::stat(fullPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void FREEUNIT(const OutputUnits& units, int& unit) {
  for (int u = kMaxUnit; u >= 1; --u) {
    if (!units.attached(u)) {
      unit = u;
      return;
    }
  }
}

}  // namespace kav
