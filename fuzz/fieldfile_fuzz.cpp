// Any bytes as a flow-field file loaded into a 5 x 5 problem: loaded in full and
// sound, or refused with a FileError and the state untouched.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "files/fieldfile.hpp"

// Every input goes through a real file: in memory where the system has room for it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char shm[] = "/dev/shm/kavitron-fuzz-XXXXXX";
  char tmp[] = "/tmp/kavitron-fuzz-XXXXXX";
  char* dir = mkdtemp(shm);
  if (!dir) dir = mkdtemp(tmp);
  if (!dir || chdir(dir) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav;
  resetFlowState();
  NPTX = NPTY = 5;
  STEADY = size % 2 == 0;  // both header layouts get their share
  MAXIT = NTSMAX = 10;
  UVEL(2, 2) = 7.0F;
  std::FILE* f = std::fopen("F.SAV", "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
  try {
    INFIELD("F.SAV");
  } catch (const FileError&) {
    if (NPTX != 5 || NPTY != 5 || MAXIT != 10 || NTSMAX != 10 || NITER != 0 || NTSTEP != 0) __builtin_trap();
    if (UVEL(2, 2) != 7.0F || FRESH != true) __builtin_trap();
    return 0;
  }
  if (NPTX != 5 || NPTY != 5 || FRESH || !REINIT) __builtin_trap();
  if (NITER < 0 || NTSTEP < 0 || MAXIT < 10 || NTSMAX < 10) __builtin_trap();
  return 0;
}
