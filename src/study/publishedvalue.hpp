#pragma once
// The published value of a run summary's quantity, where the data file of published
// solutions has one for the case the summary describes.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace kav {

struct PublishedValue {
  double value = 0;
  std::string source;  // "Botella & Peyret 1998", ...
};

// For the square lid-driven cavity (side 1, lid speed 1 in +x, no buoyancy, planar,
// steady) at a Reynolds number a source gives: the primary vortex's stream function and
// its centre (psi_min, psi_min_x, psi_min_y), the most accurate source first.
std::optional<PublishedValue> publishedValue(const nlohmann::ordered_json& summaryCase, const std::string& quantity);

}  // namespace kav
