#include "study/converge.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "common/complaint.hpp"
#include "common/error.hpp"
#include "common/replace.hpp"
#include "files/oldcontent.hpp"
#include "files/summary.hpp"
#include "graphics/cairorender.hpp"
#include "graphics/reportgraphs.hpp"
#include "graphics/reportrender.hpp"
#include "study/publishedvalue.hpp"
#include "study/table.hpp"

namespace kav {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

Json optional(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

std::string number(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.7g", v);
  return b;
}

// Three digits, for an order or a percentage.
std::string brief(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3g", v);
  return b;
}

std::string cell(const std::optional<double>& v) { return v ? number(*v) : ""; }

std::string gridName(const GridOfStudy& g) { return std::to_string(g.nptx) + "x" + std::to_string(g.npty); }

Json summaryJson(const std::vector<GridOfStudy>& grids, const std::vector<double>& h,
                 const std::vector<std::string>& status, const std::vector<QuantityStudy>& quantities) {
  Json j;
  j["program"] = "kavitron";
  j["study"] = "grid convergence";
  j["method"] = "Celik et al. 2008, J. Fluids Eng. 130, 078001; safety factor 1.25";
  Json& g = j["grids"];
  for (size_t k = 0; k < grids.size(); ++k)
    g.push_back({{"nptx", grids[k].nptx}, {"npty", grids[k].npty}, {"h", h[k]}, {"status", status[k]}});
  Json& q = j["quantities"];
  for (const QuantityStudy& s : quantities) {
    Json& e = q[s.name];
    e["values"] = Json::array();
    for (const std::optional<double>& v : s.values) e["values"].push_back(optional(v));
    e["convergence"] = s.note.empty() ? Json(std::string(convergenceName(s.convergence.kind))) : Json(nullptr);
    e["order"] = optional(s.convergence.order);
    e["extrapolated"] = optional(s.convergence.extrapolated);
    e["gci"] = optional(s.convergence.gci);
    e["published"] = optional(s.published);
    e["published_source"] = s.published ? Json(s.publishedSource) : Json(nullptr);
    e["within"] = s.within ? Json(*s.within) : Json(nullptr);
    e["note"] = s.note.empty() ? Json(nullptr) : Json(s.note);
  }
  return j;
}

std::string tableText(const std::vector<GridOfStudy>& grids, const std::vector<QuantityStudy>& quantities) {
  SweepTable t;
  t.header.push_back("quantity");
  for (const GridOfStudy& g : grids) t.header.push_back(gridName(g));
  t.header.insert(t.header.end(), {"convergence", "order", "extrapolated", "gci", "published", "within", "note"});
  for (const QuantityStudy& s : quantities) {
    std::vector<std::string> row = {s.name};
    for (const std::optional<double>& v : s.values) row.push_back(cell(v));
    row.push_back(s.note.empty() ? std::string(convergenceName(s.convergence.kind)) : "");
    row.insert(row.end(), {cell(s.convergence.order), cell(s.convergence.extrapolated), cell(s.convergence.gci),
                           cell(s.published), s.within ? (*s.within ? "yes" : "no") : "", s.note});
    t.rows.push_back(std::move(row));
  }
  return csvText(t);
}

// The line of a quantity on standard output.
std::string quantityLine(const QuantityStudy& s) {
  std::string line = s.name + ":";
  for (const std::optional<double>& v : s.values) line += " " + (v ? number(*v) : std::string("-"));
  if (!s.note.empty()) return line + "; " + s.note;
  const GridConvergence& c = s.convergence;
  line += "; " + std::string(convergenceName(c.kind));
  if (c.order) line += ", order " + number(*c.order);
  if (c.extrapolated && c.kind == Convergence::Monotonic) line += ", extrapolated " + number(*c.extrapolated);
  if (c.gci && c.kind == Convergence::Monotonic) line += ", GCI " + number(*c.gci * 100) + " %";
  if (s.published) line += "; published " + number(*s.published) + " (" + s.publishedSource + ")";
  if (s.within) line += *s.within ? ": within the GCI" : ": outside the GCI";
  return line;
}

std::vector<ConvergencePanel> panelsOf(const std::vector<QuantityStudy>& quantities, const std::vector<double>& h,
                                       const std::string& only) {
  std::vector<ConvergencePanel> panels;
  for (const QuantityStudy& s : quantities) {
    const Convergence kind = s.convergence.kind;
    if (only.empty() ? (!s.note.empty() || kind == Convergence::Unchanged || kind == Convergence::Undetermined)
                     : s.name != only)
      continue;
    ConvergencePanel p;
    p.title = s.name;
    // Over a panel among many the order alone; under the heading of one alone the rest.
    p.note = s.convergence.order ? "order " + brief(*s.convergence.order) : std::string(convergenceName(kind));
    if (!only.empty() && kind == Convergence::Monotonic) {
      p.note += ", extrapolated " + number(*s.convergence.extrapolated);
      if (s.convergence.gci) p.note += " \u00B1 " + brief(*s.convergence.gci * 100) + " % (GCI)";
    }
    if (!only.empty() && s.published) p.note += ", published " + number(*s.published) + " (" + s.publishedSource + ")";
    for (size_t k = 0; k < h.size(); ++k)
      if (s.values[k]) p.points.emplace_back(h[k], *s.values[k]);
    if (kind == Convergence::Monotonic) {
      p.extrapolated = s.convergence.extrapolated;
      if (s.convergence.gci && s.values.back()) p.band = *s.convergence.gci * std::fabs(*s.values.back());
    }
    p.published = s.published;
    panels.push_back(std::move(p));
  }
  return panels;
}

}  // namespace

ConvergencePlotRequest parseConvergencePlot(const std::string& arg) {
  const size_t eq = arg.find('=');
  ConvergencePlotRequest r;
  if (eq != std::string::npos) {
    r.quantity = arg.substr(0, eq);
    r.file = arg.substr(eq + 1);
  } else {
    r.file = arg;
  }
  if (r.file.empty() || (eq != std::string::npos && r.quantity.empty()))
    throw std::invalid_argument("--plot needs [QUANTITY=]FILE, not " + arg);
  if (!knownPictureType(r.file)) throw std::invalid_argument("--plot: the file must end in .png, .svg or .pdf, not " + r.file);
  return r;
}

std::vector<GridOfStudy> studyGrids(const std::vector<int>& grids, int nptx, int npty, int imon, int jmon) {
  std::vector<int> sorted = grids;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Cells, not nodes, scale: the two outer nodes lie on the walls.
  auto node = [](int at, int n0, int n) {
    const long k = std::lround((at - 1.5) * (n - 2) / (n0 - 2) + 1.5);
    return static_cast<int>(std::clamp<long>(k, 2, n - 1));
  };
  std::vector<GridOfStudy> out;
  for (int n : sorted) {
    GridOfStudy g;
    g.nptx = n;
    g.npty = static_cast<int>(std::lround(static_cast<double>(npty - 2) * (n - 2) / (nptx - 2))) + 2;
    g.imon = node(imon, nptx, g.nptx);
    g.jmon = node(jmon, npty, g.npty);
    out.push_back(g);
  }
  return out;
}

std::vector<QuantityStudy> studyQuantities(const std::vector<double>& h, const std::vector<Json>& summaries) {
  std::vector<size_t> finest(h.size());
  for (size_t k = 0; k < h.size(); ++k) finest[k] = k;
  std::sort(finest.begin(), finest.end(), [&](size_t a, size_t b) { return h[a] < h[b]; });
  finest.resize(std::min<size_t>(3, finest.size()));
  bool converged = finest.size() == 3;
  for (size_t k : finest) converged = converged && summaryMember(summaries[k], "outcome", "status") == "converged";
  const Json benchmark =
      finest.empty() || !summaries[finest[0]].is_object() ? Json(nullptr) : summaries[finest[0]].value("case", Json());

  std::vector<QuantityStudy> out;
  for (const std::string& name : summaryQuantityKeys()) {
    QuantityStudy s;
    s.name = name;
    for (const Json& summary : summaries) {
      const Json v = summaryMember(summary, "quantities", name.c_str());
      s.values.push_back(v.is_number() ? std::optional<double>(v.get<double>()) : std::nullopt);
    }
    bool valued = true;
    for (size_t k : finest) valued = valued && s.values[k].has_value();
    if (!converged) {
      s.note = "the three finest grids did not all converge";
    } else if (!valued) {
      s.note = "no value on the three finest grids";
    } else {
      s.convergence = gridConvergence(h[finest[0]], h[finest[1]], h[finest[2]], *s.values[finest[0]],
                                      *s.values[finest[1]], *s.values[finest[2]]);
    }
    if (const std::optional<PublishedValue> p = publishedValue(benchmark, name)) {
      s.published = p->value;
      s.publishedSource = p->source;
      const GridConvergence& c = s.convergence;
      if (c.kind == Convergence::Monotonic && c.gci)
        s.within = std::fabs(*s.published - *c.extrapolated) <= *c.gci * std::fabs(*s.values[finest[0]]);
    }
    out.push_back(std::move(s));
  }
  return out;
}

int runConverge(const ConvergeRequest& o) {
  const fs::path dir = fs::absolute(o.sweep.dir).lexically_normal();
  const CaseMaker study(dir, {});
  auto value = [&](const char* name) { return sweepNumber(study.value(SweepCase{}, name)).value_or(0); };
  const std::vector<GridOfStudy> grids =
      studyGrids(o.grids, static_cast<int>(value("NPTX")), static_cast<int>(value("NPTY")),
                 static_cast<int>(value("IMON")), static_cast<int>(value("JMON")));
  SweptGroup group;
  group.names = {"NPTX", "NPTY", "IMON", "JMON"};
  int most = 0;
  for (const GridOfStudy& g : grids) {
    group.rows.push_back({std::to_string(g.nptx), std::to_string(g.npty), std::to_string(g.imon), std::to_string(g.jmon)});
    group.given += (group.given.empty() ? "--grids " : ",") + std::to_string(g.nptx);
    most = std::max({most, g.nptx, g.npty});
  }
  SweepRequest sweep = o.sweep;
  sweep.groups = {group};
  for (const SweptGroup& g : o.values) {
    if (g.rows.size() != 1)
      throw std::invalid_argument(g.given + ": a grid study takes one value of each name (kavitron sweep varies them)");
    for (const std::string& name : g.names)
      if (std::find(group.names.begin(), group.names.end(), name) != group.names.end())
        throw std::invalid_argument(g.given + ": " + name + " is the grid's (--grids sets it)");
    sweep.groups.push_back(g);
  }
  if (most > o.capacity) sweep.batch.insert(sweep.batch.end(), {"--max-nodes", std::to_string(most)});

  const std::string summaryPath = o.summary.empty() ? (dir / "converge.json").string() : o.summary;
  checkReplaceable(summaryPath, oldContentCheck(OldContent::Summary));
  if (!o.table.empty()) checkTablePath(o.table);
  const std::vector<std::string> known = summaryQuantityKeys();
  for (const ConvergencePlotRequest& p : o.plots) {
    if (!p.quantity.empty() && std::find(known.begin(), known.end(), p.quantity) == known.end())
      throw std::invalid_argument("--plot: the summary has no quantity " + p.quantity);
    checkReplaceable(p.file, oldContentCheck(OldContent::Picture));
  }

  const SweepResult result = runSweep(sweep);
  if (result.results.size() != grids.size()) return result.status;  // nothing ran here (detached)
  std::vector<double> h;
  std::vector<Json> summaries;
  std::vector<std::string> status;
  const double area = value("LBOX") * value("HBOX");
  for (size_t k = 0; k < grids.size(); ++k) {
    h.push_back(std::sqrt(area / ((grids[k].nptx - 2.0) * (grids[k].npty - 2.0))));
    summaries.push_back(result.results[k].summary);
    status.push_back(caseStatus(result.results[k]));
  }
  const std::vector<QuantityStudy> quantities = studyQuantities(h, summaries);
  for (const QuantityStudy& q : quantities)
    if (std::any_of(q.values.begin(), q.values.end(), [](const auto& v) { return v.has_value(); }))
      std::printf("%s\n", quantityLine(q).c_str());
  std::fflush(stdout);

  int exit = result.status;
  auto attempt = [&](const char* what, const std::string& path, auto write) {
    try {
      write();
      std::fprintf(stderr, "%s: %s\n", what, path.c_str());
    } catch (const FileError& e) {
      complain(e.what());
      exit = kStudyFailed;
    }
  };
  attempt("Summary", summaryPath, [&] {
    const std::string text = summaryJson(grids, h, status, quantities).dump(2) + "\n";
    FileReplacement out(summaryPath, oldContentCheck(OldContent::Summary));
    out.write(text.data(), text.size());
    out.commit();
  });
  if (!o.table.empty()) attempt("Table", o.table, [&] { writeStudyTable(o.table, tableText(grids, quantities)); });
  for (const ConvergencePlotRequest& p : o.plots) {
    const std::vector<ConvergencePanel> panels = panelsOf(quantities, h, p.quantity);
    if (panels.empty()) {
      complain(p.file + ": no quantity changes with the grid: nothing to draw");
      exit = kStudyFailed;
      continue;
    }
    const ReportPage page = convergencePage(panels.size());
    const std::string heading = "Grid convergence" + (p.quantity.empty() ? std::string() : " of " + p.quantity);
    attempt("Plot", p.file, [&] {
      writeReportFile(reportConvergence(panels, heading, page), p.file, 1600,
                      static_cast<int>(std::lround(1600 * page.height / page.width)));
    });
  }
  return exit;
}

}  // namespace kav
