#pragma once
// The residual history of a run (the case's HISTORY): one row per outer iteration, kept
// only when a table or picture of it was asked for (core/history fills it). Beside it,
// kept always (the case's RECENT): the last iterations and time steps, what the
// diagnosis of a solve and the state of a time-marching run are read from.
#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace kav {

struct HistoryRow {
  int NTSTEP, NITER;
  float RESU, RESV, RESM, REST;  // normalised residuals (rounded to float in double precision)
  float UMON, VMON, PMON, TMON;  // field values at the monitoring node
};

struct ResidualHistory {
  bool enabled = false;
  std::vector<HistoryRow> rows;
};

// The field values at the monitoring node when a time step ended.
struct StepRow {
  float TIMEV;
  float UMON, VMON, PMON, TMON;
};

// The last rows put in, in a room made once: each new row goes over the oldest.
template <class Row>
class Ring {
 public:
  // Before the iterations: the room for n rows (nothing is allocated when it is there).
  void make(std::size_t n) {
    if (rows_.size() != n) rows_.assign(n, Row{});
  }
  void clear() { count_ = 0; }
  void put(const Row& r) {
    if (rows_.empty()) return;
    rows_[count_ % rows_.size()] = r;
    ++count_;
  }
  // Rows put in since the last clear, and how many of them are still held.
  std::size_t count() const { return count_; }
  std::size_t size() const { return std::min(count_, rows_.size()); }
  // The k-th oldest of the rows held (0: the oldest).
  const Row& operator[](std::size_t k) const { return rows_[(count_ - size() + k) % rows_.size()]; }

 private:
  std::vector<Row> rows_;
  std::size_t count_ = 0;
};

// The sum, over the cells, of the magnitudes of the terms each equation's residual adds
// up (a_P |phi_P|, a_nb |phi_nb|, |b|), measured where each equation is assembled
// (whichever smoother assembles it) on the iterations the driver arms it for: the rounding of those terms is the floor below which the residual sums of the
// precision cannot fall. Unnormalised, as the residual sums before their division.
struct TermSums {
  bool armed = false;     // measure on the iterations to come
  bool measured = false;  // the sums below are of an iteration since the last clear
  float U = 0.0F, V = 0.0F, M = 0.0F, T = 0.0F;
};

struct RecentHistory {
  // The iterations of the solve's time step (cleared when one begins and when the run
  // starts afresh), with the least largest residual among all of them and where it was.
  Ring<HistoryRow> iterations;
  float least = std::numeric_limits<float>::infinity();
  int leastAt = 0;
  // The ends of the run's time steps.
  Ring<StepRow> steps;
  TermSums terms;
};

// The rows RECENT holds: enough iterations for several cycles of a slow oscillation
// and for the trend of a slow solve, and time steps for several periods of a flow
// resolved at a thousand steps a period (the lid-driven cavity at Re 10000, 0.0025 of
// its time unit a step, 400 a period: 20 periods). 16 and 320 KB.
constexpr std::size_t kRecentIterations = 1024;
constexpr std::size_t kRecentSteps = 16384;

}  // namespace kav
