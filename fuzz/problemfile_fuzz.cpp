// Any bytes as a problem file: read in full and sound, or refused with a FileError.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "problem/input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav;
  resetFlowState();
  CASEPAR = CasePar{};
  GRIDPAR = GridPar{};
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    readProblem(in, "PROB.INP");
  } catch (const FileError&) {
    // Refused: the start-up state must be untouched.
    if (NPTX != 3 || NPTY != 3 || XNODE(1) != -0.5F) __builtin_trap();
    return 0;
  }
  // Accepted: what the solver indexes with is inside the arrays.
  if (NPTX < 3 || NPTY < 3) __builtin_trap();
  if (IMON < 2 || IMON > NPTX - 1 || JMON < 2 || JMON > NPTY - 1) __builtin_trap();
  if (IPREF < 2 || IPREF > NPTX - 1 || JPREF < 2 || JPREF > NPTY - 1) __builtin_trap();
  if (NITPRI < 1 || NSTPRI < 1) __builtin_trap();
  return 0;
}
