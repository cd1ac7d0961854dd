#include "views/resultpictures.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "core/heatedwalls.hpp"
#include "core/quantities.hpp"
#include "files/published.hpp"
#include "views/reportinput.hpp"
#include "views/resultplots.hpp"

namespace kav {
namespace {

// A published profile in this case's units: positions times the cavity's side (turned
// to 1 - s first when mirrored), values times the scale.
struct Scaled {
  std::vector<float> s, value;
  Scaled(const published::Profile& p, float side, float scale, bool mirrored) {
    for (const published::Point& q : p.points) {
      s.push_back((mirrored ? 1.0F - q.s : q.s) * side);
      value.push_back(q.value * scale);
    }
  }
  // One published maximum, in alpha/L as the natural-convection case's velocities are,
  // and the minimum the cavity's symmetry about its centre makes of it.
  Scaled(const published::Located& m, float side) : s{m.at * side, (1.0F - m.at) * side}, value{m.value, -m.value} {}
};

// The residual history as four series; upper: the screen's names.
struct Residuals {
  std::vector<float> it;
  std::array<std::vector<float>, 4> r;
  explicit Residuals(const ResidualHistory& history) {
    const std::size_t n = history.rows.size();
    it.resize(n);
    for (auto& v : r) v.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      const HistoryRow& h = history.rows[k];
      it[k] = static_cast<float>(k + 1);  // counted through the time steps
      r[0][k] = h.RESU;
      r[1][k] = h.RESV;
      r[2][k] = h.RESM;
      r[3][k] = h.REST;
    }
  }
  std::array<PlotSeries, 4> series(bool upper) const {
    return {PlotSeries{upper ? "U-MOMENTUM" : "u momentum", it, r[0]},
            PlotSeries{upper ? "V-MOMENTUM" : "v momentum", it, r[1]}, PlotSeries{upper ? "MASS" : "mass", it, r[2]},
            PlotSeries{upper ? "ENERGY" : "energy", it, r[3]}};
  }
};

// The computed centre lines and the published points of this case, if any.
struct CentreLines {
  CentreLine u, v;
  std::vector<Scaled> keep;
  std::vector<PlotSeries> uRef, vRef;
  CentreLines(const FlowCase& c, bool upper) : u(uCentreLine(c)), v(vCentreLine(c)) {
    keep.reserve(10);
    // The published solutions are of the square planar cavity.
    if (c.AXISYM || c.LBOX != c.HBOX) return;
    if (sideHeatedSquare(c)) {
      // The side-heated cavity's benchmarks give the largest u on x = L/2 and v on
      // y = H/2 and where they are, for the sources that give the place: a point each,
      // and the least, turned about the centre.
      auto maxima = [&](const char* label, const published::HeatedCavity* r) {
        if (!r || std::isnan(r->uMax.at) || std::isnan(r->vMax.at)) return;
        const Scaled& a = keep.emplace_back(r->uMax, c.HBOX);
        uRef.push_back({label, a.s, a.value});
        const Scaled& b = keep.emplace_back(r->vMax, c.LBOX);
        vRef.push_back({label, b.s, b.value});
      };
      maxima(upper ? "DE VAHL DAVIS 1983" : "de Vahl Davis 1983", published::deVahlDavis(c.RANUM));
      maxima(upper ? "HORTMANN ET AL. 1990" : "Hortmann, Peric & Scheuerer 1990", published::hortmann(c.RANUM));
      return;
    }
    // A lid moving in -x gives the mirror image x -> L - x of the published flow: u on
    // x = L/2 turns its sign, v on y = H/2 keeps it and runs from the other wall.
    const bool mirrored = c.UTOP < 0.0F;
    auto add = [&](const char* label, const published::Profiles* p) {
      if (!p) return;
      const Scaled& a = keep.emplace_back(p->u, c.HBOX, c.UTOP, false);
      uRef.push_back({label, a.s, a.value});
      const Scaled& b = keep.emplace_back(p->v, c.LBOX, std::fabs(c.UTOP), mirrored);
      vRef.push_back({label, b.s, b.value});
    };
    add(upper ? "GHIA ET AL. 1982" : "Ghia, Ghia & Shin 1982", published::ghia(c.RENUM));
    add(upper ? "BOTELLA-PEYRET 1998" : "Botella & Peyret 1998", published::botellaPeyret(c.RENUM));
    add(upper ? "ERTURK ET AL. 2005" : "Erturk et al. 2005", published::erturk(c.RENUM));
  }
  PlotSeries us() const {
    return {"computed", {u.pos.data(), static_cast<std::size_t>(u.n)}, {u.val.data(), static_cast<std::size_t>(u.n)}};
  }
  PlotSeries vs() const {
    return {"computed", {v.pos.data(), static_cast<std::size_t>(v.n)}, {v.val.data(), static_cast<std::size_t>(v.n)}};
  }
};

}  // namespace

void RESIDUALSPICTURE(GDevice& dev, const FlowCase& c) {
  const Residuals r(c.HISTORY);
  RESIDPLOT(dev, r.series(true));
}

void CENTRELINEPICTURE(GDevice& dev, const FlowCase& c) {
  const CentreLines lines(c, true);
  CENTREPLOT(dev, lines.us(), lines.vs(), lines.uRef, lines.vRef);
}

DisplayList residualsReport(const FlowCase& c, const ReportPage& page) {
  const Residuals r(c.HISTORY);
  return reportResiduals(r.series(false), page);
}

DisplayList centreLinesReport(const FlowCase& c, const ReportPage& page) {
  const CentreLines lines(c, false);
  const CavityFrame f = cavityFrame(c);
  const std::string y = f.axisym ? "r" : "y";
  const std::string speed = " (" + f.unit + "/s)";
  std::string caption = "u on the vertical centre line x = L/2, v on the horizontal one y = H/2";
  if (!lines.uRef.empty() && sideHeatedSquare(c)) {
    caption = "u on x = L/2, v on y = H/2 (alpha/L); the published maxima and, by symmetry, minima";
  } else if (!lines.uRef.empty()) {
    // The published profiles are of u/U and v/U, drawn times the lid's speed; the line
    // under the heading has room for that in its short form.
    char lid[160];
    std::snprintf(lid, sizeof lid, "u on x = L/2, v on y = H/2; published points times the lid speed, %.3g %s/s%s",
                  std::fabs(double(c.UTOP)), f.unit.c_str(), c.UTOP < 0 ? ", mirrored to L - x" : "");
    caption = lid;
  }
  const CentreLineTitles titles{"u velocity" + speed, "v velocity" + speed, "x (" + f.unit + ")",
                                y + " (" + f.unit + ")", caption};
  return reportCentreLines(lines.us(), lines.vs(), lines.uRef, lines.vRef, titles, page);
}

}  // namespace kav
