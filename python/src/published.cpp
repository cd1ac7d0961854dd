#include "published.hpp"

#include <pybind11/numpy.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/orlist.hpp"
#include "files/plaintext.hpp"
#include "files/published.hpp"

namespace kavpy {

namespace py = pybind11;
namespace pub = kav::published;

namespace {

// A value as printed (the shortest decimal of the stored float); None where the source
// gives none.
double printed(float x) {
  std::string text;
  kav::appendShortest(text, x);
  return std::strtod(text.c_str(), nullptr);
}
py::object given(float x) { return std::isnan(x) ? py::none() : py::cast(printed(x)); }

// One centre-line profile as two arrays, the stations and the values.
py::dict profile(const pub::Profile& p, const char* station, const char* value) {
  py::array_t<double> s(p.points.size()), v(p.points.size());
  for (std::size_t k = 0; k < p.points.size(); ++k) {
    s.mutable_at(k) = printed(p.points[k].s);
    v.mutable_at(k) = printed(p.points[k].value);
  }
  py::dict d;
  d[station] = s;
  d[value] = v;
  return d;
}

// A Reynolds or Rayleigh number in a message: whole ones without a fraction.
std::string shownNumber(double x) {
  if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
  return py::repr(py::float_(x)).cast<std::string>();
}

// The Reynolds or Rayleigh numbers a source has, for the message of one it has not.
template <class Entries, class Key>
std::string numbers(const Entries& entries, Key key) {
  std::vector<std::string> all;
  for (const auto& e : entries) all.push_back(shownNumber(printed(static_cast<float>(key(e)))));
  return kav::orList(all);
}

[[noreturn]] void none(const char* source, const char* number, const std::string& have, double asked) {
  throw py::value_error(std::string(source) + " needs " + number + " one of " + have + ", not " + shownNumber(asked));
}

void putVortex(py::dict& d, const pub::Vortex* v) {
  d["psi_min"] = v ? given(v->psi) : py::none();
  d["psi_min_x"] = v ? given(v->x) : py::none();
  d["psi_min_y"] = v ? given(v->y) : py::none();
}

// A lid-driven source at Re: its profiles and its primary vortex (None where it gives none).
template <std::size_t N, class Vortices>
py::dict lidDriven(const char* source, const std::array<pub::Profiles, N>& all, const Vortices& vortices, double re) {
  const pub::Profiles* p = pub::atReynolds(all, static_cast<float>(re));
  if (!p) none(source, "re", numbers(all, [](const pub::Profiles& e) { return e.Re; }), re);
  py::dict d;
  d["re"] = p->Re;
  d["u"] = profile(p->u, "y", "u");
  d["v"] = profile(p->v, "x", "v");
  putVortex(d, pub::atReynolds(vortices, static_cast<float>(re)));
  return d;
}

template <std::size_t N>
py::dict heated(const char* source, const std::array<pub::HeatedCavity, N>& rows, double ra) {
  const pub::HeatedCavity* r = pub::atRayleigh(rows, static_cast<float>(ra));
  if (!r) none(source, "ra", numbers(rows, [](const pub::HeatedCavity& e) { return e.Ra; }), ra);
  py::dict d;
  d["ra"] = printed(r->Ra);
  d["nu_mean"] = given(r->nuMean);
  d["nu_hot_wall"] = given(r->nuHotWall);
  d["nu_max"] = given(r->nuMax.value);
  d["nu_max_y"] = given(r->nuMax.at);
  d["nu_min"] = given(r->nuMin.value);
  d["nu_min_y"] = given(r->nuMin.at);
  d["u_max"] = given(r->uMax.value);
  d["u_max_y"] = given(r->uMax.at);
  d["v_max"] = given(r->vMax.value);
  d["v_max_x"] = given(r->vMax.at);
  d["psi_centre"] = given(r->psiCentre);
  d["psi_max"] = given(r->psiMax);
  d["psi_max_x"] = given(r->psiMaxX);
  d["psi_max_y"] = given(r->psiMaxY);
  return d;
}

}  // namespace

void bindPublished(py::module_& m) {
  // Each lookup a plain function of its Reynolds or Rayleigh number, bound from one table.
  struct Lookup {
    const char* name;
    const char* arg;
    py::dict (*find)(double);
  };
  const Lookup lookups[] = {
      {"ghia", "re", [](double re) { return lidDriven("ghia", pub::kGhia, pub::kGhiaVortex, re); }},
      {"erturk", "re", [](double re) { return lidDriven("erturk", pub::kErturk, pub::kErturkVortex, re); }},
      {"botella_peyret", "re",
       [](double re) { return lidDriven("botella_peyret", pub::kBotellaPeyret, pub::kBotellaPeyretVortex, re); }},
      {"bruneau_saad", "re",
       [](double re) {
         const pub::Vortex* v = pub::atReynolds(pub::kBruneauSaadVortex, static_cast<float>(re));
         if (!v)
           none("bruneau_saad", "re", numbers(pub::kBruneauSaadVortex, [](const pub::Vortex& e) { return e.Re; }), re);
         py::dict d;
         d["re"] = v->Re;
         putVortex(d, v);
         return d;
       }},
      {"de_vahl_davis", "ra", [](double ra) { return heated("de_vahl_davis", pub::kDeVahlDavis, ra); }},
      {"hortmann", "ra", [](double ra) { return heated("hortmann", pub::kHortmann, ra); }},
      {"le_quere", "ra", [](double ra) { return heated("le_quere", pub::kLeQuere, ra); }},
  };
  py::module_ p = m.def_submodule("_published");
  for (const Lookup& l : lookups) p.def(l.name, l.find, py::arg(l.arg));
}

}  // namespace kavpy
