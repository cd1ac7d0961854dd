#include "files/summary.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <nlohmann/json.hpp>

#include "common/replace.hpp"
#include "core/flowstate.hpp"
#include "files/cavityresults.hpp"
#include "files/plaintext.hpp"

namespace kav {
namespace {

using Json = nlohmann::ordered_json;

// A single-precision value as its shortest decimal form (0.1, not 0.10000000149); not
// a number and the infinities become null.
Json num(float x) {
  if (!std::isfinite(x)) return nullptr;
  std::string text;
  appendShortest(text, x);
  return std::strtod(text.c_str(), nullptr);
}
Json num(const std::optional<float>& x) { return x ? num(*x) : Json(nullptr); }

void putEddy(Json& q, const char* key, const std::optional<Extremum>& e) {
  const std::string k(key);
  q[k] = e ? num(e->value) : Json(nullptr);
  q[k + "_x"] = e ? num(e->x) : Json(nullptr);
  q[k + "_y"] = e ? num(e->y) : Json(nullptr);
}

}  // namespace

std::string summaryText(const RunOutcome& outcome) {
  Json j;
  j["program"] = "kavitron";
  j["version"] = KAV_VERSION;
  Json& c = j["case"];
  c["nptx"] = NPTX;
  c["npty"] = NPTY;
  c["lbox"] = num(LBOX);
  c["hbox"] = num(HBOX);
  c["utop"] = num(UTOP);
  c["renum"] = num(RENUM);
  c["grnum"] = num(GRNUM);
  c["prandl"] = num(PRANDL);
  c["steady"] = STEADY;
  c["axisym"] = AXISYM;
  c["dtstep"] = num(DTSTEP);
  c["ntsmax"] = NTSMAX;
  c["incalu"] = INCALU;
  c["incalv"] = INCALV;
  c["incalp"] = INCALP;
  c["incalt"] = INCALT;
  c["sormax"] = num(SORMAX);
  c["maxit"] = MAXIT;

  Json& o = j["outcome"];
  o["status"] = solveEndName(outcome.end);
  o["exit_status"] = outcome.exitStatus;
  o["iterations"] = NITER;
  o["time_steps"] = STEADY ? 1 : NTSTEP;
  o["residual_u"] = num(RESU);
  o["residual_v"] = num(RESV);
  o["residual_mass"] = num(RESM);
  o["residual_energy"] = num(REST);
  o["largest_residual"] = num(largestResidual(FLOWCASE));  // null when a residual is not a number
  o["wall_time_s"] = outcome.wallTime;

  const CavityQuantities cq = cavityQuantities();
  Json& q = j["quantities"];
  q["psi_min"] = num(cq.psiMin.value);
  q["psi_min_x"] = num(cq.psiMin.x);
  q["psi_min_y"] = num(cq.psiMin.y);
  putEddy(q, "psi_bl", cq.psiBL);
  putEddy(q, "psi_br", cq.psiBR);
  q["u_min"] = num(cq.uMin);
  q["u_min_y"] = num(cq.uMinY);
  q["v_max"] = num(cq.vMax);
  q["v_max_x"] = num(cq.vMaxX);
  q["v_min"] = num(cq.vMin);
  q["v_min_x"] = num(cq.vMinX);
  q["Nu_lid"] = num(cq.nuLid);
  q["Nu_bottom"] = num(cq.nuBottom);
  q["mass_imbalance_max"] = num(cq.massImbalanceMax);
  q["Ri"] = num(GRNUM / (RENUM * RENUM));  // the Richardson number, what mixed-convection studies plot against
  return j.dump(2) + "\n";
}

void writeSummary(const RunOutcome& outcome, const std::string& path) { replaceFile(path, summaryText(outcome)); }

}  // namespace kav
