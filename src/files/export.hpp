#pragma once
// Which data files one exported variable gives, in the order they are written.
#include <span>
#include <string>
#include <string_view>

#include "core/flowcasefwd.hpp"

namespace kav {

struct ExportFile {
  const char* label;                                        // the extension as reported, 4 characters
  std::string (*write)(const FlowCase&, std::string_view);  // writes base + extension, returns the name
};

// For variable 1 U, 2 V, 3 pressure, 4 temperature, 5 density, 6 viscosity; empty
// for any other value.
std::span<const ExportFile> exportFiles(int IVAR);

}  // namespace kav
