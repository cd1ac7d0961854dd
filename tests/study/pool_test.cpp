// Cases run side by side: what each is told of the machine's cores.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cores.hpp"
#include "study/pool.hpp"

namespace kav {
namespace {

using Words = std::vector<std::string>;

TEST(CoreShare, AMultigridCaseNotToldItsThreadsTakesItsShareOfTheCores) {
  const int cores = usableCores();
  struct Case {
    Words batch;
    int jobs;
    Words run;
  };
  const Case cases[] = {
      {{"--multigrid"}, 1, {"--multigrid", "--threads", std::to_string(cores)}},
      {{"--multigrid", "--scheme", "quick"}, cores, {"--multigrid", "--scheme", "quick", "--threads", "1"}},
      {{"--multigrid"}, 4 * cores, {"--multigrid", "--threads", "1"}},  // never none
      {{"--multigrid", "--threads", "3"}, 2, {"--multigrid", "--threads", "3"}},  // the user's own
      {{"--scheme", "quick"}, 2, {"--scheme", "quick"}},  // the single grid runs on one thread
  };
  for (const Case& c : cases) EXPECT_EQ(withCoreShare(c.batch, c.jobs), c.run) << c.jobs;
  if (cores >= 2) {
    EXPECT_EQ(withCoreShare({"--multigrid"}, 2), (Words{"--multigrid", "--threads", std::to_string(cores / 2)}));
  }
}

}  // namespace
}  // namespace kav
