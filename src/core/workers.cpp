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
  call_ = call;
  ctx_ = ctx;
  tasks_ = tasks;
  next_.store(0, std::memory_order_relaxed);
  busy_.store(static_cast<int>(helpers_.size()), std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  take(0);
  await(busy_, [](int busy) { return busy == 0; });
}

void Workers::take(int worker) {
  for (int t = next_.fetch_add(1, std::memory_order_relaxed); t < tasks_;
       t = next_.fetch_add(1, std::memory_order_relaxed))
    call_(ctx_, t, worker);
}

void Workers::helper(int worker) {
  unsigned seen = 0;
  for (;;) {
    await(generation_, [seen](unsigned g) { return g != seen; });
    seen = generation_.load(std::memory_order_acquire);
    if (stop_.load(std::memory_order_relaxed)) return;
    take(worker);
    if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) busy_.notify_one();
  }
}

}  // namespace kav
