#pragma once
#include "app/cmdline.hpp"

namespace kav {

// Solves without a screen; returns the exit status.
int runBatch(const Options& opts);

}  // namespace kav
