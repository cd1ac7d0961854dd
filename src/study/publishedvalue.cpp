#include "study/publishedvalue.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "files/published.hpp"

namespace kav {
namespace {

// The value as the source prints it, not the float nearest it widened.
double printed(float v) {
  char text[32];
  *std::to_chars(text, text + sizeof text - 1, v).ptr = 0;
  return std::strtod(text, nullptr);
}

bool is(const nlohmann::ordered_json& c, const char* key, double v) {
  return c.contains(key) && c[key].is_number() && c[key].get<double>() == v;
}

// De Vahl Davis's side-heated square at a Rayleigh number a source gives.
std::optional<PublishedValue> sideHeatedValue(const nlohmann::ordered_json& c, const std::string& quantity) {
  if (!c.contains("ranum") || !c["ranum"].is_number()) return std::nullopt;
  const float Ra = c["ranum"].get<float>();
  // Spectral first, then the finer grids.
  const struct {
    const published::HeatedCavity* row;
    const char* source;
  } sources[] = {
      {published::leQuere(Ra), "Le Quere 1991"},
      {published::hortmann(Ra), "Hortmann, Peric & Scheuerer 1990"},
      {published::deVahlDavis(Ra), "de Vahl Davis 1983"},
  };
  for (const auto& s : sources) {
    if (!s.row) continue;
    const published::HeatedCavity& r = *s.row;
    // Converged, the hot and the cold wall pass the mean; the stream function turns
    // clockwise, below 0 here.
    const float v = quantity == "Nu_hot" || quantity == "Nu_cold" ? r.nuMean
                    : quantity == "Nu_hot_max"                    ? r.nuMax.value
                    : quantity == "Nu_hot_max_at"                 ? r.nuMax.at
                    : quantity == "Nu_hot_min"                    ? r.nuMin.value
                    : quantity == "Nu_hot_min_at"                 ? r.nuMin.at
                    : quantity == "u_max"                         ? r.uMax.value
                    : quantity == "u_max_y"                       ? r.uMax.at
                    : quantity == "v_max"                         ? r.vMax.value
                    : quantity == "v_max_x"                       ? r.vMax.at
                    : quantity == "psi_centre"                    ? -r.psiCentre
                                                                  : NAN;
    if (std::isfinite(v)) return PublishedValue{printed(v), s.source};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PublishedValue> publishedValue(const nlohmann::ordered_json& c, const std::string& quantity) {
  if (!c.is_object()) return std::nullopt;
  // A summary that does not say held the lid's walls: before the others, no case had them.
  const std::string walls = c.contains("walls") && c["walls"].is_string() ? c["walls"].get<std::string>() : "lid";
  if (walls == "side_heated") return sideHeatedValue(c, quantity);
  if (walls != "lid" || !is(c, "lbox", 1) || !is(c, "hbox", 1) || !is(c, "utop", 1) || !is(c, "grnum", 0) ||
      c.value("axisym", true) || !c.value("steady", false) || !c.contains("renum") || !c["renum"].is_number())
    return std::nullopt;
  const float Re = c["renum"].get<float>();
  // Spectral first, then the finest grids, then Ghia's 129 x 129.
  const struct {
    const published::Vortex* vortex;
    const char* source;
  } sources[] = {
      {published::botellaPeyretVortex(Re), "Botella & Peyret 1998"},
      {published::bruneauSaadVortex(Re), "Bruneau & Saad 2006"},
      {published::erturkVortex(Re), "Erturk, Corke & Gokcol 2005"},
      {published::ghiaVortex(Re), "Ghia, Ghia & Shin 1982"},
  };
  for (const auto& s : sources) {
    if (!s.vortex) continue;
    const float v = quantity == "psi_min" ? s.vortex->psi
                    : quantity == "psi_min_x" ? s.vortex->x
                    : quantity == "psi_min_y" ? s.vortex->y
                                              : NAN;
    if (std::isfinite(v)) return PublishedValue{printed(v), s.source};
  }
  return std::nullopt;
}

}  // namespace kav
