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

}  // namespace

std::optional<PublishedValue> publishedValue(const nlohmann::ordered_json& c, const std::string& quantity) {
  if (!c.is_object() || !is(c, "lbox", 1) || !is(c, "hbox", 1) || !is(c, "utop", 1) || !is(c, "grnum", 0) ||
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
