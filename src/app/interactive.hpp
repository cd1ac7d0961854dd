#pragma once
#include "app/cmdline.hpp"

namespace kav {

// The full-screen program in this terminal; returns the exit status. Whatever way
// it ends, the terminal is given back as it was found before a message is printed.
int runInteractive(const Options& opts);

}  // namespace kav
