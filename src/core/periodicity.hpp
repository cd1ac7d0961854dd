#pragma once
// Whether a signal sampled at equal steps repeats itself, and with what period: read
// from its autocorrelation, which noise cannot fool the way it fools counting crossings
// of the mean, and which peaks at the whole period of a wave with strong harmonics.
#include <span>
#include <vector>

namespace kav {

struct Periodicity {
  double period = 0.0;       // in samples, refined between them; 0: no period found
  double correlation = 0.0;  // of the signal with itself one period on (1: repeats exactly)
};

// The first lag, among those that leave three periods in the signal, at which the
// signal, less its straight-line trend, correlates with itself by at least
// minCorrelation and nearly as well as at any lag (within a tenth of the best); a
// constant signal has none.
Periodicity findPeriod(std::span<const double> x, double minCorrelation);

// x less its least-squares straight line.
std::vector<double> detrended(std::span<const double> x);

}  // namespace kav
