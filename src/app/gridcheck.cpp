#include "app/gridcheck.hpp"

#include "common/capacity.hpp"
#include "common/numform.hpp"
#include "core/flowstate.hpp"

namespace kav {

std::string gridCapacityLine(int capacity) {
  const int w = capacity > 999 ? 4 : 3;  // the capacity goes up to 4 digits
  return "Max gridsize : [" + formI(capacity, w) + " x " + formI(capacity, w) + "]";
}

std::vector<std::string> gridCheckMessage(const FlowCase& c) {
  if (c.NPTX <= c.MAXNODES && c.NPTY <= c.MAXNODES) return {};
  std::string first;
  if (c.NPTX > c.MAXNODES && c.NPTY > c.MAXNODES) {
    first = "Grid points in X and Y are larger than MAX allowed.";
  } else if (c.NPTX > c.MAXNODES) {
    first = "Grid points in X is larger than MAX allowed.";
  } else {
    first = "Grid points in Y is larger than MAX allowed.";
  }
  first.resize(std::min<size_t>(first.size(), 50));  // the line holds 50 characters
  return {first, "Edit PROB.INP to fix this and re-run KAVITRN.", gridCapacityLine(c.MAXNODES)};
}

std::string gridCapacityHint(const FlowCase& c, std::string_view option) {
  return "the problem has " + std::to_string(c.NPTX) + " x " + std::to_string(c.NPTY) + " nodes; " +
         capacityHint(c.NPTX, c.NPTY, c.MAXNODES, option);
}

}  // namespace kav
