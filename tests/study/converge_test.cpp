// A grid-convergence study's parts: the grids made from the study's problem, the
// quantities judged on the three finest, and the published values they are read against.
#include <gtest/gtest.h>

#include <cmath>

#include "study/converge.hpp"
#include "study/publishedvalue.hpp"

namespace kav {
namespace {
using Json = nlohmann::ordered_json;

TEST(ConvergeGrids, NodeCountsAndMonitoringNodeScaleWithTheGrid) {
  const struct {
    int nptx, npty, imon, jmon;
    std::vector<int> grids;
    std::vector<std::vector<int>> made;  // nptx, npty, imon, jmon
  } cases[] = {
      // The square example, monitored at x = y = 22.5 / 46: the node nearest on each grid,
      // the grids in order and once each.
      {48, 48, 24, 24, {130, 66, 258, 66}, {{66, 66, 33, 33}, {130, 130, 64, 64}, {258, 258, 127, 127}}},
      // Twice as wide as high: NPTY keeps the cells square; a node by a wall stays by it.
      {50, 26, 2, 25, {98, 26}, {{26, 14, 2, 13}, {98, 50, 3, 49}}},
  };
  for (const auto& c : cases) {
    const std::vector<GridOfStudy> grids = studyGrids(c.grids, c.nptx, c.npty, c.imon, c.jmon);
    ASSERT_EQ(grids.size(), c.made.size());
    for (size_t k = 0; k < grids.size(); ++k) {
      EXPECT_EQ((std::vector<int>{grids[k].nptx, grids[k].npty, grids[k].imon, grids[k].jmon}), c.made[k]) << k;
    }
  }
}

Json lidCase(double Re) {
  return Json::parse(R"({"lbox": 1.0, "hbox": 1.0, "utop": 1.0, "renum": )" + std::to_string(Re) +
                     R"(, "grnum": 0.0, "axisym": false, "steady": true})");
}

Json heatedCase(double Ra) {
  return Json::parse(R"({"lbox": 1.0, "hbox": 1.0, "utop": 0.0, "ranum": )" + std::to_string(Ra) +
                     R"(, "walls": "side_heated", "axisym": false, "steady": true})");
}

TEST(ConvergePublished, TheBenchmarksOfTheDataFile) {
  const struct {
    Json c;
    const char* quantity;
    double value;  // NaN: none
    const char* source;
  } cases[] = {
      {lidCase(1000), "psi_min", -0.1189366, "Botella & Peyret 1998"},  // spectral before Ghia's grid
      {lidCase(1000), "psi_min_x", 0.5308, "Botella & Peyret 1998"},
      {lidCase(100), "psi_min", -0.103423, "Ghia, Ghia & Shin 1982"},
      {lidCase(5000), "psi_min", -0.12197, "Bruneau & Saad 2006"},
      {lidCase(7500), "psi_min", -0.122386, "Erturk, Corke & Gokcol 2005"},
      {lidCase(7500), "psi_min_x", 0.5117, "Ghia, Ghia & Shin 1982"},  // Erturk gives no centre
      {lidCase(1000), "u_min", NAN, ""},
      {lidCase(1234), "psi_min", NAN, ""},
      {heatedCase(1e6), "Nu_hot", 8.8252, "Le Quere 1991"},  // spectral before the grids
      {heatedCase(1e6), "u_max_y", 0.85036, "Hortmann, Peric & Scheuerer 1990"},  // Le Quere gives no place
      {heatedCase(1e5), "Nu_cold", 4.52164, "Hortmann, Peric & Scheuerer 1990"},
      {heatedCase(1e4), "Nu_hot_max_at", 0.143, "de Vahl Davis 1983"},
      {heatedCase(1e3), "v_max", 3.697, "de Vahl Davis 1983"},
      {heatedCase(1e5), "psi_centre", -9.111, "de Vahl Davis 1983"},  // clockwise
      {heatedCase(1e5), "psi_min", NAN, ""},
      {heatedCase(2e5), "Nu_hot", NAN, ""},
  };
  for (const auto& c : cases) {
    const std::optional<PublishedValue> p = publishedValue(c.c, c.quantity);
    ASSERT_EQ(p.has_value(), !std::isnan(c.value)) << c.quantity << " " << c.c.dump();
    if (!p) continue;
    EXPECT_EQ(p->value, c.value) << c.quantity;
    EXPECT_EQ(p->source, c.source);
  }
  // Another cavity than the benchmark's has none.
  for (const auto& [key, v] : {std::pair{"grnum", Json(1e4)}, {"utop", Json(-1.0)}, {"lbox", Json(2.0)},
                               {"axisym", Json(true)}, {"steady", Json(false)}, {"walls", Json("other")}}) {
    Json c = lidCase(1000);
    c[key] = v;
    EXPECT_FALSE(publishedValue(c, "psi_min")) << key;
  }
}

Json gridSummary(const char* status, double psi, const Json& quantities = Json::object()) {
  Json s;
  s["case"] = lidCase(1000);
  s["outcome"]["status"] = status;
  s["quantities"] = quantities;
  s["quantities"]["psi_min"] = psi;
  return s;
}

const QuantityStudy& named(const std::vector<QuantityStudy>& all, const std::string& name) {
  for (const QuantityStudy& q : all)
    if (q.name == name) return q;
  throw std::out_of_range(name);
}

// psi = psi0 + C h^2 on four grids, coarsest first: the three finest give order 2 and
// psi0, and the published value is inside the band or not as it lies.
TEST(ConvergeQuantities, JudgedOnTheThreeFinestGrids) {
  const std::vector<double> h = {1.0 / 64, 1.0 / 128, 1.0 / 256, 1.0 / 512};
  for (const double psi0 : {-0.1189366, -0.1185}) {
    std::vector<Json> summaries;
    for (size_t k = 0; k < h.size(); ++k)
      summaries.push_back(gridSummary(k == 0 ? "iteration_limit" : "converged", psi0 + 20 * h[k] * h[k],
                                      Json{{"Nu_lid", nullptr}, {"Ri", 0.0}}));
    const std::vector<QuantityStudy> q = studyQuantities(h, summaries);
    const QuantityStudy& psi = named(q, "psi_min");
    ASSERT_EQ(psi.values.size(), 4U);
    EXPECT_EQ(psi.convergence.kind, Convergence::Monotonic);
    EXPECT_NEAR(*psi.convergence.order, 2.0, 1e-6);
    EXPECT_NEAR(*psi.convergence.extrapolated, psi0, 1e-12);
    EXPECT_EQ(*psi.published, -0.1189366);
    EXPECT_EQ(*psi.within, psi0 == -0.1189366);
    EXPECT_EQ(named(q, "Ri").convergence.kind, Convergence::Unchanged);
    EXPECT_EQ(named(q, "Nu_lid").note, "no value on the three finest grids");
    EXPECT_FALSE(named(q, "Nu_lid").within);
  }
  // One of the three finest stopped at its limit: no order for anything.
  std::vector<Json> summaries;
  for (size_t k = 0; k < h.size(); ++k) summaries.push_back(gridSummary(k == 2 ? "iteration_limit" : "converged", -0.11));
  const std::vector<QuantityStudy> stopped = studyQuantities(h, summaries);
  const QuantityStudy& psi = named(stopped, "psi_min");
  EXPECT_EQ(psi.note, "the three finest grids did not all converge");
  EXPECT_FALSE(psi.convergence.order);
  EXPECT_FALSE(psi.within);
  // Differences that change sign: oscillatory, no order, no band.
  summaries.clear();
  for (double v : {-0.117, -0.119, -0.1185, -0.1188}) summaries.push_back(gridSummary("converged", v));
  const std::vector<QuantityStudy> swinging = studyQuantities(h, summaries);
  const QuantityStudy& swing = named(swinging, "psi_min");
  EXPECT_EQ(swing.convergence.kind, Convergence::Oscillatory);
  EXPECT_FALSE(swing.convergence.order);
  EXPECT_FALSE(swing.within);
}

TEST(ConvergePlot, ParsedWithOrWithoutAQuantity) {
  EXPECT_EQ(parseConvergencePlot("psi.png").quantity, "");
  EXPECT_EQ(parseConvergencePlot("psi_min=p.svg").quantity, "psi_min");
  EXPECT_EQ(parseConvergencePlot("psi_min=p.svg").file, "p.svg");
  for (const char* bad : {"psi.gif", "=p.png", "psi_min=", ""}) EXPECT_THROW(parseConvergencePlot(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace kav
