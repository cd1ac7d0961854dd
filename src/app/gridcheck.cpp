#include "app/gridcheck.hpp"

#include "common/fixedarray.hpp"
#include "common/numform.hpp"
#include "core/flowstate.hpp"

namespace kav {

std::string gridCapacityLine() { return "Max gridsize : [" + formI(NMAX, 3) + " x " + formI(NMAX, 3) + "]"; }

std::vector<std::string> gridCheckMessage() {
  if (NPTX <= NMAX && NPTY <= NMAX) return {};
  std::string first;
  if (NPTX > NMAX && NPTY > NMAX) {
    first = "Grid points in X and Y are larger than MAX allowed.";
  } else if (NPTX > NMAX) {
    first = "Grid points in X is larger than MAX allowed.";
  } else {
    first = "Grid points in Y is larger than MAX allowed.";
  }
  first.resize(std::min<size_t>(first.size(), 50));  // the line holds 50 characters
  return {first, "Edit PROB.INP to fix this and re-run KAVITRN.", gridCapacityLine()};
}

}  // namespace kav
