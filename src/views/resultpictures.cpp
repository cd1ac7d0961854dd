#include "views/resultpictures.hpp"

#include <array>
#include <vector>

#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "files/cavityresults.hpp"
#include "problem/caseparams.hpp"
#include "problem/publishedcavity.hpp"
#include "views/resultplots.hpp"

namespace kav {
namespace {

// A published profile in this case's units: positions times the cavity's side, values
// times the lid speed.
struct Scaled {
  std::vector<float> s, value;
  Scaled(const published::Profile& p, float side) {
    for (const published::Point& q : p.points) {
      s.push_back(q.s * side);
      value.push_back(q.value * UTOP);
    }
  }
};

}  // namespace

void RESIDUALSPICTURE() {
  const std::size_t n = HISTORY.rows.size();
  std::vector<float> it(n);
  std::array<std::vector<float>, 4> r;
  for (auto& v : r) v.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const HistoryRow& h = HISTORY.rows[k];
    it[k] = static_cast<float>(k + 1);  // counted through the time steps
    r[0][k] = h.RESU;
    r[1][k] = h.RESV;
    r[2][k] = h.RESM;
    r[3][k] = h.REST;
  }
  const PlotSeries series[] = {{"U-MOMENTUM", it, r[0]}, {"V-MOMENTUM", it, r[1]}, {"MASS", it, r[2]},
                               {"ENERGY", it, r[3]}};
  RESIDPLOT(series);
}

void CENTRELINEPICTURE() {
  const CentreLine u = uCentreLine();
  const CentreLine v = vCentreLine();
  const PlotSeries us{"computed", {u.pos.data(), static_cast<std::size_t>(u.n)},
                      {u.val.data(), static_cast<std::size_t>(u.n)}};
  const PlotSeries vs{"computed", {v.pos.data(), static_cast<std::size_t>(v.n)},
                      {v.val.data(), static_cast<std::size_t>(v.n)}};

  // The published solutions are of the square planar cavity.
  std::vector<Scaled> keep;
  std::vector<PlotSeries> uRef, vRef;
  keep.reserve(4);
  if (!AXISYM && LBOX == HBOX) {
    auto add = [&](const char* label, const published::Profile& pu, const published::Profile& pv) {
      const Scaled& a = keep.emplace_back(pu, HBOX);
      uRef.push_back({label, a.s, a.value});
      const Scaled& b = keep.emplace_back(pv, LBOX);
      vRef.push_back({label, b.s, b.value});
    };
    const published::Profile* gu = published::atReynolds(published::kGhiaU, RENUM);
    const published::Profile* gv = published::atReynolds(published::kGhiaV, RENUM);
    if (gu && gv) add("GHIA ET AL. 1982", *gu, *gv);
    if (static_cast<float>(published::kBotellaU.Re) == RENUM)
      add("BOTELLA-PEYRET 1998", published::kBotellaU, published::kBotellaV);
  }
  CENTREPLOT(us, vs, uRef, vRef);
}

}  // namespace kav
