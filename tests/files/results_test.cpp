// The results for other programs: the JSON summary, the CSV tables against the fields,
// and the VTK file read back by VTK itself.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/flowstate.hpp"
#include "core/history.hpp"
#include "core/quantities.hpp"
#include "files/csvfile.hpp"
#include "files/datafile.hpp"
#include "files/summary.hpp"
#include "files/vtkfile.hpp"
#include "files/published.hpp"
#include "support/scratch.hpp"
#include "support/solve.hpp"

namespace kav {
namespace {

class ResultsTest : public ::testing::Test {
 protected:
  test::ScratchDir dir;
  FlowCase c;
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::vector<float> cells(const std::string& line) {
  std::vector<float> out;
  std::istringstream in(line);
  for (std::string c; std::getline(in, c, ',');) out.push_back(std::stof(c));
  return out;
}

// The summary parses back with every key of the agreed layout in its order, and its
// numbers are the quantities and the run's state.
TEST_F(ResultsTest, SummaryParsesBackWithItsKeysInOrder) {
  test::loadExample(c, "mixed-convection", {{51, "40"}});
  const SolveEnd end = test::solve(c);
  ASSERT_EQ(end, SolveEnd::IterationLimit);
  writeSummary(c, RunOutcome{end, 3, 1.25}, "run.json");
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(test::readFile("run.json"));
  auto keys = [](const nlohmann::ordered_json& o) {
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
    return k;
  };
  EXPECT_EQ(keys(j), (std::vector<std::string>{"program", "version", "case", "outcome", "quantities"}));
  EXPECT_EQ(keys(j["case"]),
            (std::vector<std::string>{"nptx", "npty", "lbox", "hbox", "utop", "renum", "grnum", "ranum", "prandl",
                                      "scheme", "grid", "precision", "multigrid", "steady", "axisym", "walls", "dtstep",
                                      "ntsmax", "incalu", "incalv", "incalp", "incalt", "sormax", "maxit"}));
  EXPECT_EQ(keys(j["outcome"]),
            (std::vector<std::string>{"status", "exit_status", "iterations", "time_steps", "time_steps_unconverged",
                                      "residual_u", "residual_v", "residual_mass", "residual_energy",
                                      "largest_residual", "wall_time_s", "diagnosis", "advice", "state", "period",
                                      "amplitude_u", "amplitude_v", "amplitude_p", "amplitude_t"}));
  EXPECT_EQ(keys(j["quantities"]),
            (std::vector<std::string>{"psi_min", "psi_min_x", "psi_min_y", "psi_bl", "psi_bl_x", "psi_bl_y", "psi_br",
                                      "psi_br_x", "psi_br_y", "u_min", "u_min_y", "v_max", "v_max_x", "v_min",
                                      "v_min_x", "Nu_lid", "Nu_bottom", "mass_imbalance_max", "u_max", "u_max_y",
                                      "psi_centre", "Nu_hot", "Nu_cold", "Nu_hot_max", "Nu_hot_max_at", "Nu_hot_min",
                                      "Nu_hot_min_at", "Ri"}));
  EXPECT_EQ(j["program"], "kavitron");
  EXPECT_EQ(j["case"]["nptx"], c.NPTX);
  EXPECT_EQ(j["case"]["prandl"], 0.71);  // the value as written in the problem file
  EXPECT_EQ(j["case"]["incalt"], true);
  EXPECT_EQ(j["case"]["scheme"], "hybrid");
  EXPECT_EQ(j["case"]["grid"], "stretched");
  EXPECT_EQ(j["case"]["precision"], "single");
  EXPECT_EQ(j["case"]["multigrid"], false);
  EXPECT_FLOAT_EQ(j["quantities"]["Ri"].get<float>(), c.GRNUM / (c.RENUM * c.RENUM));
  EXPECT_EQ(j["outcome"]["status"], "iteration_limit");
  EXPECT_EQ(j["outcome"]["exit_status"], 3);
  EXPECT_EQ(j["outcome"]["iterations"], 40);
  EXPECT_TRUE(j["outcome"]["time_steps_unconverged"].is_null());  // a steady run has none
  EXPECT_EQ(j["outcome"]["wall_time_s"], 1.25);
  EXPECT_EQ(j["outcome"]["diagnosis"], "slow");  // 40 iterations of a case that converges in 700
  EXPECT_EQ(j["outcome"]["advice"], outcomeAdvice(c));
  EXPECT_TRUE(j["outcome"]["state"].is_null());  // no time marching
  EXPECT_TRUE(j["outcome"]["period"].is_null());
  EXPECT_FLOAT_EQ(j["outcome"]["residual_energy"].get<float>(), c.REST);
  EXPECT_FLOAT_EQ(j["outcome"]["largest_residual"].get<float>(), std::max({c.RESU, c.RESV, c.RESM, c.REST}));
  const CavityQuantities q = cavityQuantities(c);
  EXPECT_FLOAT_EQ(j["quantities"]["psi_min"].get<float>(), q.psiMin.value);
  EXPECT_FLOAT_EQ(j["quantities"]["v_min_x"].get<float>(), q.vMinX);
  EXPECT_FLOAT_EQ(j["quantities"]["Nu_lid"].get<float>(), *q.nuLid);
}

// Quantities that do not exist are null: no Nusselt numbers without the energy
// equation, no eddy where the flow has none, and a residual that is not a number.
TEST_F(ResultsTest, SummaryWritesNullForWhatDoesNotExist) {
  test::loadExample(c, "lid-driven", {{51, "3"}});
  test::solve(c);
  c.RESM = NAN;
  const nlohmann::json j = nlohmann::json::parse(summaryText(c, RunOutcome{SolveEnd::IterationLimit, 3, 0.0}));
  EXPECT_TRUE(j["quantities"]["Nu_lid"].is_null());
  EXPECT_TRUE(j["quantities"]["Nu_bottom"].is_null());
  EXPECT_TRUE(j["outcome"]["residual_mass"].is_null());
  EXPECT_TRUE(j["outcome"]["largest_residual"].is_null());
  EXPECT_TRUE(j["quantities"]["psi_min"].is_number());
}

// A study's table names its columns before any case has run: they are the summary's.
TEST_F(ResultsTest, SummaryColumnsAreTheOutcomeAndQuantities) {
  test::loadExample(c, "mixed-convection", {{51, "3"}});
  test::solve(c);
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(summaryText(c, RunOutcome{}));
  for (const auto& [group, keys] : {std::pair{"outcome", summaryOutcomeKeys()}, {"quantities", summaryQuantityKeys()}}) {
    std::vector<std::string> given;
    for (const auto& item : j[group].items()) given.push_back(item.key());
    EXPECT_EQ(given, keys) << group;
  }
}

// A diverged solve, or a field with one value that is not finite, has no quantities:
// every one null but the case's Richardson number.
TEST_F(ResultsTest, SummaryOfAFieldThatIsNotFiniteHasNoQuantities) {
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> edits;
    SolveEnd end;
    bool poisoned;  // one v velocity made infinite after the solve
  } cases[] = {
      {"diverged", {{35, "F"}, {37, "F"}}, SolveEnd::Diverged, false},  // pressure only: NaN at once
      {"one velocity not finite", {{51, "3"}}, SolveEnd::IterationLimit, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    c = FlowCase{};
    test::loadExample(c, "lid-driven", t.edits);
    ASSERT_EQ(test::solve(c), t.end);
    if (t.poisoned) c.VVEL(9, 20) = INFINITY;
    const nlohmann::json j = nlohmann::json::parse(summaryText(c, RunOutcome{t.end, 3, 0.0}));
    ASSERT_EQ(j["quantities"].size(), 28U);
    for (const auto& [key, value] : j["quantities"].items())
      EXPECT_EQ(value.is_null(), key != "Ri") << key << " " << value;
  }
}

// The tables: header, LF line ends, one row per node or iteration, the values the
// fields hold.
TEST_F(ResultsTest, CsvTablesHoldTheFields) {
  test::loadExample(c, "lid-driven", {{19, "13"}, {21, "10"}, {106, "6"}, {108, "5"}, {51, "30"}});
  c.HISTORY.enabled = true;
  test::solve(c);

  writeCsv(c, CsvKind::Field, "field.csv");
  const std::string field = test::readFile("field.csv");
  EXPECT_EQ(field.find('\r'), std::string::npos);
  std::vector<std::string> f = lines(field);
  ASSERT_EQ(f.size(), 1U + 11U * 8U);
  EXPECT_EQ(f[0], "x,y,u,v,p,T,psi,vorticity");
  Field psi, vort;
  nodeStreamAndVorticity(c, psi, vort);
  const int I = 5, J = 7;  // row (J - 2) * 11 + (I - 2) + 1
  const std::vector<float> row = cells(f[static_cast<size_t>((J - 2) * 11 + (I - 2) + 1)]);
  ASSERT_EQ(row.size(), 8U);
  EXPECT_EQ(row[0], c.XNODE(I));
  EXPECT_EQ(row[1], c.YNODE(J));
  EXPECT_EQ(row[2], uAtNode(c, I, J));
  EXPECT_EQ(row[3], vAtNode(c, I, J));
  EXPECT_EQ(row[4], c.PRESS(I, J));
  EXPECT_EQ(row[6], psi(I, J));
  EXPECT_EQ(row[7], vort(I, J));

  std::vector<std::string> centre = lines(csvText(c, CsvKind::Centreline));
  ASSERT_EQ(centre.size(), 1U + 10U + 13U);
  EXPECT_EQ(centre[0], "profile,x,y,value");
  EXPECT_EQ(centre[1], "u,0.5,0,0");
  EXPECT_EQ(centre[10], "u,0.5,1,1");  // the lid
  EXPECT_EQ(centre[11], "v,0,0.5,0");
  EXPECT_EQ(centre[23], "v,1,0.5,0");
  // Eleven columns of cells put x = L/2 halfway between faces 7 and 8: their mean.
  const std::vector<float> mid = cells(centre[5].substr(2));
  EXPECT_EQ(mid[1], c.YNODE(5));
  const float between = 0.5F * (c.UVEL(7, 5) + c.UVEL(8, 5));
  EXPECT_NEAR(mid[2], between, 1e-5F * std::fabs(between));
  // Eight rows of cells put y = H/2 on face 6; row 16 is column I = 6.
  const std::vector<float> on = cells(centre[16].substr(2));
  EXPECT_EQ(on[0], c.XNODE(6));
  EXPECT_NEAR(on[2], c.VVEL(6, 6), 1e-5F * std::fabs(c.VVEL(6, 6)));

  std::vector<std::string> h = lines(csvText(c, CsvKind::History));
  ASSERT_EQ(h.size(), 1U + 30U);
  EXPECT_EQ(h[0], "time_step,iteration,res_u,res_v,res_mass,res_energy,u_mon,v_mon,p_mon,t_mon");
  const std::vector<float> last = cells(h[30]);
  EXPECT_EQ(last[1], 30.0F);
  EXPECT_EQ(last[2], c.RESU);
  EXPECT_EQ(last[4], c.RESM);
  EXPECT_EQ(last[6], c.UVEL(c.IMON, c.JMON));
  EXPECT_EQ(last[8], c.PRESS(c.IMON, c.JMON));
}

// The history keeps every iteration of a time-marching run, step by step, and nothing
// when it was not asked for.
TEST_F(ResultsTest, HistoryFollowsTheTimeSteps) {
  test::loadExample(c, "time-marching", {{30, "3"}});
  test::solve(c);
  EXPECT_TRUE(c.HISTORY.rows.empty());
  c = FlowCase{};
  test::loadExample(c, "time-marching", {{30, "3"}});
  c.HISTORY.enabled = true;
  test::solve(c);
  ASSERT_FALSE(c.HISTORY.rows.empty());
  EXPECT_EQ(c.HISTORY.rows.front().NTSTEP, 1);
  EXPECT_EQ(c.HISTORY.rows.front().NITER, 1);
  EXPECT_EQ(c.HISTORY.rows.back().NTSTEP, 3);
  EXPECT_EQ(c.HISTORY.rows.back().NITER, c.NITER);
}

// VTK's own reader takes the file: the grid of interior nodes, every array with its
// size, and values that match the fields.
TEST_F(ResultsTest, VtkFileReadsBackInVtk) {
  const std::string python = KAV_PYTHON3;
  if (python.find("NOTFOUND") != std::string::npos ||
      std::system((python + " -c 'import vtkmodules.vtkIOXML' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "python3 with python3-vtk9 is not installed (scripts/install-deps installs it)";
  test::loadExample(c, "mixed-convection", {{19, "14"}, {21, "11"}, {106, "6"}, {108, "5"}, {51, "60"}});
  test::solve(c);
  writeVtk(c, "fields.vtr");
  test::writeLines("read.py", {
      "from vtkmodules.vtkIOXML import vtkXMLRectilinearGridReader",
      "r = vtkXMLRectilinearGridReader()",
      "r.SetFileName('fields.vtr')",
      "r.Update()",
      "g = r.GetOutput()",
      "print('dims', *g.GetDimensions())",
      "pd = g.GetPointData()",
      "for k in range(pd.GetNumberOfArrays()):",
      "    a = pd.GetArray(k)",
      "    print('array', a.GetName(), a.GetNumberOfComponents(), a.GetNumberOfTuples())",
      "p = g.FindPoint(g.GetXCoordinates().GetValue(3), g.GetYCoordinates().GetValue(6), 0.0)",
      "print('point', p)",
      "print('velocity', *(repr(c) for c in pd.GetArray('velocity').GetTuple(p)))",
      "for n in ('pressure', 'temperature', 'stream_function', 'vorticity'):",
      "    print(n, repr(pd.GetArray(n).GetTuple1(p)))",
      "print('x', repr(g.GetXCoordinates().GetValue(0)), repr(g.GetXCoordinates().GetValue(11)))",
  });
  FILE* pipe = popen((python + " read.py 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, pipe)) out += buf;
  ASSERT_EQ(pclose(pipe), 0) << out;
  std::map<std::string, std::vector<std::string>> got;
  for (const std::string& l : lines(out)) {
    std::istringstream in(l);
    std::string key, word;
    in >> key;
    if (key == "array") in >> key;
    while (in >> word) got[key].push_back(word);
  }
  EXPECT_EQ(got["dims"], (std::vector<std::string>{"12", "9", "1"}));
  for (const char* name : {"pressure", "temperature", "density", "viscosity", "stream_function", "vorticity"})
    EXPECT_EQ(got[name].size() >= 2 ? got[name][0] + " " + got[name][1] : "", "1 108") << name << "\n" << out;
  EXPECT_EQ(got["velocity"].size() >= 2 ? got["velocity"][0] + " " + got["velocity"][1] : "", "3 108") << out;
  // Point 3 + 6 * 12 is node (5, 8).
  EXPECT_EQ(got["point"], (std::vector<std::string>{"75"}));
  const int I = 5, J = 8;
  Field psi, vort;
  nodeStreamAndVorticity(c, psi, vort);
  auto value = [&](const std::string& key, size_t k) { return std::stof(got[key].at(k)); };
  EXPECT_EQ(value("velocity", 2), uAtNode(c, I, J));
  EXPECT_EQ(value("velocity", 3), vAtNode(c, I, J));
  EXPECT_EQ(value("velocity", 4), 0.0F);
  EXPECT_EQ(value("pressure", 2), c.PRESS(I, J));
  EXPECT_EQ(value("temperature", 2), c.TEMP(I, J));
  EXPECT_EQ(value("stream_function", 2), psi(I, J));
  EXPECT_EQ(value("vorticity", 2), vort(I, J));
  EXPECT_EQ(value("x", 0), c.XNODE(2));
  EXPECT_EQ(value("x", 1), c.XNODE(13));
}

}  // namespace
}  // namespace kav
