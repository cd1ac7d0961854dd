#pragma once
// Solves refused before they start: nothing has changed when these are thrown.
#include <stdexcept>

namespace kav {

// A solve that cannot start: the run's counter has no room to count on. Nothing has
// changed when it is thrown; what() says why in a line of at most 57 characters.
class SolveRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A solve asked of the multigrid cycle that the problem does not allow (its time
// marching, its equations or its cell counts); nothing has changed either.
class MultigridRefused : public SolveRefused {
 public:
  using SolveRefused::SolveRefused;
};

}  // namespace kav
