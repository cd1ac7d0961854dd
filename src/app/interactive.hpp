#pragma once
#include "app/cmdline.hpp"
#include "run/run.hpp"

namespace kav {

// The full-screen program on the run in this terminal; returns the exit status. Whatever way
// it ends, the terminal is given back as it was found before a message is printed.
int runInteractive(Run& run, const Options& opts);

}  // namespace kav
