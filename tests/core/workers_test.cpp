// The run's threads: every task of a step once, on a worker of its own number, and sums
// added in task order, whatever the number of threads.
#include "core/workers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace kav {
namespace {

TEST(WorkersTest, RunsEveryTaskOnceOnAWorkerOfItsOwn) {
  for (int threads : {1, 2, 3, 8}) {
    SCOPED_TRACE(threads);
    Workers w(threads);
    EXPECT_EQ(w.threads(), threads);
    for (int tasks : {0, 1, 5, 100}) {
      std::vector<std::atomic<int>> ran(static_cast<std::size_t>(tasks));
      std::atomic<int> outside{0};
      // Two steps in a row: the second must not start before the first has ended.
      for (int step = 0; step < 2; ++step)
        w.run(tasks, [&](int t, int worker) {
          if (worker < 0 || worker >= threads) ++outside;
          ++ran[static_cast<std::size_t>(t)];
        });
      EXPECT_EQ(outside, 0);
      for (int t = 0; t < tasks; ++t) EXPECT_EQ(ran[static_cast<std::size_t>(t)], 2) << "task " << t;
    }
  }
}

// Parts whose sum depends on the order they are added in: 1E8 then eight ones, in float,
// is 1E8 added one at a time, 100000008 when the ones go first.
TEST(WorkersTest, SumsAddThePartsInTaskOrder) {
  std::vector<float> parts(9, 1.0F);
  parts[0] = 1.0E8F;
  float inOrder = 0.0F;
  for (float p : parts) inOrder += p;
  ASSERT_EQ(inOrder, 1.0E8F);
  for (int threads : {1, 2, 3, 8}) {
    Workers w(threads);
    EXPECT_EQ(w.sum<float>(9, [&](int t) { return parts[static_cast<std::size_t>(t)]; }), inOrder) << threads;
  }
}

TEST(WorkersTest, RowBlocksCoverTheRowsOnceWhateverTheThreads) {
  for (int threads : {1, 3}) {
    Workers w(threads);
    for (const auto& [first, last] : {std::pair{2, 2}, {2, 17}, {2, 18}, {3, 129}, {5, 4}}) {
      std::vector<std::atomic<int>> seen(140);
      forRowBlocks(w, first, last, [&](int J0, int J1) {
        EXPECT_LE(J1 - J0 + 1, kRowBlock);
        EXPECT_EQ((J0 - first) % kRowBlock, 0);
        for (int J = J0; J <= J1; ++J) ++seen[static_cast<std::size_t>(J)];
      });
      for (int J = 0; J < 140; ++J) EXPECT_EQ(seen[static_cast<std::size_t>(J)], J >= first && J <= last ? 1 : 0) << J;
    }
  }
}

}  // namespace
}  // namespace kav
