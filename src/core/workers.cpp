#include "core/workers.hpp"

namespace kav {
namespace {

// Waits spinning this many times before sleeping on the atomic: a step of the cycle
// follows the last within microseconds, a wake from sleep takes longer.
constexpr int kSpins = 4000;

template <class T, class Done>
void await(const std::atomic<T>& a, Done done) {
  for (int n = 0; n < kSpins; ++n) {
    if (done(a.load(std::memory_order_acquire))) return;
#if defined(__x86_64__)
    __builtin_ia32_pause();
#endif
  }
  for (T v = a.load(std::memory_order_acquire); !done(v); v = a.load(std::memory_order_acquire))
    a.wait(v, std::memory_order_acquire);
}

// The word of a step: its generation, its tasks and the next task to take.
std::uint64_t stepWord(unsigned generation, int tasks, int next) {
  return std::uint64_t(generation) << 32 | std::uint64_t(tasks) << 16 | std::uint64_t(next);
}

}  // namespace

Workers::Workers(int threads) : parts_(kMostParts) {
  for (int w = 1; w < threads; ++w) helpers_.emplace_back([this, w] { helper(w); });
}

Workers::~Workers() {
  stop_.store(true, std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void Workers::dispatch(int tasks, Call call, void* ctx) {
  const unsigned generation = generation_.load(std::memory_order_relaxed) + 1;
  call_.store(call, std::memory_order_relaxed);
  ctx_.store(ctx, std::memory_order_relaxed);
  done_.store(0, std::memory_order_relaxed);
  next_.store(stepWord(generation, tasks, 0), std::memory_order_release);
  generation_.store(generation, std::memory_order_release);
  generation_.notify_all();
  take(0, generation);
  await(done_, [tasks](int done) { return done == tasks; });
}

void Workers::take(int worker, unsigned generation) {
  std::uint64_t word = next_.load(std::memory_order_acquire);
  for (;;) {
    const int tasks = int(word >> 16 & 0xFFFF), t = int(word & 0xFFFF);
    if (unsigned(word >> 32) != generation || t >= tasks) return;
    if (!next_.compare_exchange_weak(word, word + 1, std::memory_order_acq_rel, std::memory_order_acquire))
      continue;
    call_.load(std::memory_order_relaxed)(ctx_.load(std::memory_order_relaxed), t, worker);
    if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == tasks) done_.notify_one();
    word = next_.load(std::memory_order_acquire);
  }
}

void Workers::helper(int worker) {
  unsigned seen = 0;
  for (;;) {
    await(generation_, [seen](unsigned g) { return g != seen; });
    seen = generation_.load(std::memory_order_acquire);
    if (stop_.load(std::memory_order_relaxed)) return;
    take(worker, seen);
  }
}

}  // namespace kav
