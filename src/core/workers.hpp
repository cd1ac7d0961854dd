#pragma once
// A run's threads for the multigrid cycle's cell loops and line solves: made once, each
// parallel step handed out as numbered tasks. Which thread runs a task never changes a
// result: the tasks of a step are independent (cells, or lines that do not touch each
// other), their partition is fixed by the grid and not by the number of threads, and a
// sum over tasks adds their parts in task order. A step hands out no allocation.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace kav {

class Workers {
 public:
  // THREADS in all: the caller and THREADS - 1 helpers (at least 1).
  explicit Workers(int threads);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  int threads() const { return static_cast<int>(helpers_.size()) + 1; }

  // Calls f(task, worker) for task = 0 .. tasks - 1, each once, spread over the threads
  // (worker 0 is the caller, the others 1 .. threads() - 1); returns once all returned.
  template <class F>
  void run(int tasks, F&& f) {
    if (tasks <= 0) return;
    if (tasks == 1 || helpers_.empty()) {
      for (int t = 0; t < tasks; ++t) f(t, 0);
      return;
    }
    using Fn = std::remove_reference_t<F>;
    dispatch(tasks, [](void* ctx, int t, int w) { (*static_cast<Fn*>(ctx))(t, w); }, &f);
  }

  // The sum of f(task) over task = 0 .. tasks - 1, the parts added in task order.
  template <class R, class F>
  R sum(int tasks, F&& f) {
    run(tasks, [&](int t, int) { parts_[static_cast<std::size_t>(t)] = static_cast<double>(f(t)); });
    R s = 0.0F;
    for (int t = 0; t < tasks; ++t) s += static_cast<R>(parts_[static_cast<std::size_t>(t)]);
    return s;
  }

  // The most tasks sum takes (and the most a step has: below 65536).
  static constexpr int kMostParts = 4096;

 private:
  using Call = void (*)(void*, int, int);
  void dispatch(int tasks, Call call, void* ctx);
  void take(int worker, unsigned generation);
  void helper(int worker);

  std::vector<std::thread> helpers_;
  std::vector<double> parts_;  // exact for a float part, its own value for a double one
  // The step handed out: its call, written before its generation is published and read
  // by whoever has taken one of its tasks (the step cannot end before that task has).
  std::atomic<Call> call_{nullptr};
  std::atomic<void*> ctx_{nullptr};
  // The step's generation, its number of tasks and the next task to take, in one word, so
  // that a thread late for a step takes none of the next one's tasks: a step ends when
  // its tasks are done, whether or not every helper has woken for it.
  std::atomic<std::uint64_t> next_{0};
  std::atomic<int> done_{0};  // the step's tasks done
  std::atomic<unsigned> generation_{0};
  std::atomic<bool> stop_{false};
};

// Rows first .. last in blocks of kRowBlock (the last one shorter): the partition of a
// grid's cell loops and sums, the same for every number of threads.
inline constexpr int kRowBlock = 16;
inline int rowBlocks(int first, int last) { return last < first ? 0 : (last - first) / kRowBlock + 1; }

// f(J0, J1) for each block of rows J0 .. J1 of first .. last, on the workers.
template <class F>
void forRowBlocks(Workers& w, int first, int last, F&& f) {
  w.run(rowBlocks(first, last), [&](int t, int) {
    const int J0 = first + t * kRowBlock;
    f(J0, std::min(last, J0 + kRowBlock - 1));
  });
}

// The sum of f(J0, J1) over the blocks of rows, in block order.
template <class R, class F>
R sumRowBlocks(Workers& w, int first, int last, F&& f) {
  return w.sum<R>(rowBlocks(first, last), [&](int t) {
    const int J0 = first + t * kRowBlock;
    return f(J0, std::min(last, J0 + kRowBlock - 1));
  });
}

}  // namespace kav
