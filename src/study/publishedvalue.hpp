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

// The most accurate source's value first. For the square lid-driven cavity (side 1, lid
// speed 1 in +x, no buoyancy, planar, steady, the walls a problem file gives) at a
// Reynolds number a source gives: the primary vortex's stream function and its centre
// (psi_min, psi_min_x, psi_min_y). For de Vahl Davis's side-heated square at a Rayleigh
// number a source gives: the mean Nusselt number (Nu_hot, Nu_cold), the hot wall's
// local extremes and their places, the velocity maxima on the centre lines and their
// places, and the stream function at the centre.
std::optional<PublishedValue> publishedValue(const nlohmann::ordered_json& summaryCase, const std::string& quantity);

}  // namespace kav
