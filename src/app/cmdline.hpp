#pragma once
// The command line: kavitron [-C DIR] [--batch [batch options]] [--help] [--version]
#include <string>
#include <vector>

namespace kav {

struct Options {
  std::string dir;   // -C DIR: work in DIR
  bool batch = false;
  bool help = false;
  bool version = false;
};

// Parses argv; throws std::invalid_argument with a message for a bad command line.
Options parseCommandLine(const std::vector<std::string>& args);

std::string usageText();

}  // namespace kav
