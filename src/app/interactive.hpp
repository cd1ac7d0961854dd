#pragma once
#include "app/cmdline.hpp"
#include "core/flowstate.hpp"

namespace kav {

// The full-screen program on the case in this terminal; returns the exit status. Whatever way
// it ends, the terminal is given back as it was found before a message is printed.
int runInteractive(FlowCase& c, const Options& opts);

}  // namespace kav
