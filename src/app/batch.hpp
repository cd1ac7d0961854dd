#pragma once
#include "app/cmdline.hpp"
#include "core/flowstate.hpp"

namespace kav {

// Solves the case without a screen; returns the exit status.
int runBatch(FlowCase& c, const Options& opts);

}  // namespace kav
