#include "files/summary.hpp"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <nlohmann/json.hpp>

#include "common/replace.hpp"
#include "core/casekind.hpp"
#include "core/flowstate.hpp"
#include "core/methodnames.hpp"
#include "core/heatedwalls.hpp"
#include "core/quantities.hpp"
#include "files/plaintext.hpp"

namespace kav {
namespace {

using Json = nlohmann::ordered_json;

// A single-precision value as its shortest decimal form (0.1, not 0.10000000149); not
// a number and the infinities become null.
Json num(float x) {
  // JSON has no spelling for these values, and a null keeps the key in place.
  if (!std::isfinite(x)) return nullptr;
  std::string text;
  appendShortest(text, x);
  // Widening x directly would carry its binary error along; reading the text back gives the double
  // nearest 0.1, which dump prints as 0.1.
  return std::strtod(text.c_str(), nullptr);
}
Json num(const std::optional<float>& x) { return x ? num(*x) : Json(nullptr); }

// The side-heated cavity's numbers: the flow's, and with two walls held apart the heat's.
void putHeatedWalls(Json& q, const FlowCase& c) {
  const AlongWall u = largestCentreU(c);
  q["u_max"] = num(u.value);
  q["u_max_y"] = num(u.at);
  q["psi_centre"] = num(centrePsi(c));
  const std::optional<HeatedWalls> h = heatedWalls(c);
  q["Nu_hot"] = h ? num(h->nuHot) : Json(nullptr);
  q["Nu_cold"] = h ? num(h->nuCold) : Json(nullptr);
  q["Nu_hot_max"] = h ? num(h->nuHotMax.value) : Json(nullptr);
  q["Nu_hot_max_at"] = h ? num(h->nuHotMax.at) : Json(nullptr);
  q["Nu_hot_min"] = h ? num(h->nuHotMin.value) : Json(nullptr);
  q["Nu_hot_min_at"] = h ? num(h->nuHotMin.at) : Json(nullptr);
}

// Stores a value and its place under key, key_x and key_y; with e empty all three are null, so the
// set of keys does not vary between runs.
void putEddy(Json& q, const char* key, const std::optional<Extremum>& e) {
  const std::string k(key);
  q[k] = e ? num(e->value) : Json(nullptr);
  q[k + "_x"] = e ? num(e->x) : Json(nullptr);
  q[k + "_y"] = e ? num(e->y) : Json(nullptr);
}

}  // namespace

std::string summaryText(const FlowCase& c, const RunOutcome& outcome) {
  Json j;
  j["program"] = "kavitron";
  j["version"] = KAV_VERSION;
  Json& p = j["case"];
  p["nptx"] = c.NPTX;
  p["npty"] = c.NPTY;
  p["lbox"] = num(c.LBOX);
  p["hbox"] = num(c.HBOX);
  p["utop"] = num(c.UTOP);
  p["renum"] = num(c.RENUM);
  p["grnum"] = num(c.GRNUM);
  p["ranum"] = num(c.RANUM);
  p["prandl"] = num(c.PRANDL);
  p["scheme"] = std::string(nameOf(kSchemeNames, c.SCHEME));
  p["grid"] = std::string(nameOf(kGridNames, c.LAYOUT));
  p["precision"] = std::string(nameOf(kPrecisionNames, c.PRECISION));
  p["multigrid"] = c.MULTIGRID;
  p["steady"] = c.STEADY;
  p["axisym"] = c.AXISYM;
  // The walls as a problem file gives them (the lid's), de Vahl Davis's side-heated
  // square, or others: which published solutions can be this case's.
  p["walls"] = sideHeatedSquare(c) ? "side_heated" : caseKind(c) == CaseKind::ProblemFile ? "lid" : "other";
  p["dtstep"] = num(c.DTSTEP);
  p["ntsmax"] = c.NTSMAX;
  p["incalu"] = c.INCALU;
  p["incalv"] = c.INCALV;
  p["incalp"] = c.INCALP;
  p["incalt"] = c.INCALT;
  p["sormax"] = num(c.SORMAX);
  p["maxit"] = c.MAXIT;

  Json& o = j["outcome"];
  o["status"] = solveEndName(outcome.end);
  o["exit_status"] = outcome.exitStatus;
  o["iterations"] = c.NITER;
  o["time_steps"] = c.STEADY ? 1 : c.NTSTEP;
  o["time_steps_unconverged"] = c.STEADY ? Json(nullptr) : Json(c.NTSUNC);
  o["residual_u"] = num(c.RESU);
  o["residual_v"] = num(c.RESV);
  o["residual_mass"] = num(c.RESM);
  o["residual_energy"] = num(c.REST);
  o["largest_residual"] = num(largestResidual(c));  // null when a residual is not a number
  o["wall_time_s"] = outcome.wallTime;
  // Why a solve did not converge, what to try, and how a time-marching run ended; null
  // when there is nothing to say, the keys kept for the tables.
  const SolveFindings& f = c.FINDINGS;
  const char* diagnosis = diagnosisName(f.diagnosis.kind);
  o["diagnosis"] = diagnosis ? Json(diagnosis) : Json(nullptr);
  o["advice"] = diagnosis ? Json(outcomeAdvice(c)) : Json(nullptr);
  const char* state = marchEndName(f.march.state);
  const bool periodic = f.march.state == MarchEnd::Periodic;
  o["state"] = state ? Json(state) : Json(nullptr);
  o["period"] = periodic ? num(float(f.march.period)) : Json(nullptr);
  const char* amplitudes[] = {"amplitude_u", "amplitude_v", "amplitude_p", "amplitude_t"};
  for (int k = 0; k < 4; ++k) o[amplitudes[k]] = periodic ? num(f.march.amplitude[k]) : Json(nullptr);

  const CavityQuantities cq = cavityQuantities(c);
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
  putHeatedWalls(q, c);
  // A diverged run's field, or any field with a value that is not finite, gives no
  // result: every quantity null, the keys kept for the tables.
  if (outcome.end == SolveEnd::Diverged || !finiteFlow(c))
    for (Json& v : q) v = nullptr;
  // The Richardson number, what mixed-convection studies plot against: the case's, so
  // that a study's table tells which case failed.
  q["Ri"] = num(c.GRNUM / (c.RENUM * c.RENUM));
  return j.dump(2) + "\n";
}

std::vector<std::string> summaryOutcomeKeys() {
  return {"status",          "exit_status",     "iterations",       "time_steps",  "time_steps_unconverged",
          "residual_u",      "residual_v",      "residual_mass",    "residual_energy", "largest_residual",
          "wall_time_s",     "diagnosis",       "advice",           "state",       "period",
          "amplitude_u",     "amplitude_v",     "amplitude_p",      "amplitude_t"};
}

std::vector<std::string> summaryQuantityKeys() {
  return {"psi_min",  "psi_min_x", "psi_min_y", "psi_bl", "psi_bl_x", "psi_bl_y", "psi_br",
          "psi_br_x", "psi_br_y",  "u_min",     "u_min_y", "v_max",    "v_max_x",  "v_min",
          "v_min_x",  "Nu_lid",    "Nu_bottom", "mass_imbalance_max", "u_max", "u_max_y", "psi_centre",
          "Nu_hot",   "Nu_cold",   "Nu_hot_max", "Nu_hot_max_at", "Nu_hot_min", "Nu_hot_min_at", "Ri"};
}

void writeSummary(const FlowCase& c, const RunOutcome& outcome, const std::string& path) {
  replaceFile(path, summaryText(c, outcome));
}

}  // namespace kav
