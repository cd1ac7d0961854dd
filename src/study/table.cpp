#include "study/table.hpp"

#include <algorithm>
#include <fstream>
#include <numeric>

#include "common/error.hpp"
#include "common/replace.hpp"
#include "files/summary.hpp"

namespace kav {
namespace {

constexpr const char* kGroups[] = {"outcome", "quantities"};
constexpr const char* kRunColumns[] = {"setup", "tries", "host", "wall_s", "message"};

std::string cell(const nlohmann::ordered_json& v) {
  if (v.is_null()) return "";
  if (v.is_string()) return v.get<std::string>();
  return v.dump();
}

std::string csvCell(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

std::vector<std::string> headerCells(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t k; (k = line.find(',', start)) != std::string::npos; start = k + 1) cells.push_back(line.substr(start, k - start));
  cells.push_back(line.substr(start));
  return cells;
}

// A sweep's table has a status column and ends in message; a grid study's begins with
// its quantity column.
bool studyTableHead(const std::string& first) {
  if (first.rfind(kGridTableStart, 0) == 0) return true;
  const std::vector<std::string> cells = headerCells(first);
  return cells.back() == "message" && std::find(cells.begin(), cells.end(), "status") != cells.end();
}

void checkOldTable(const std::string& name, const std::string& target, const struct stat& old) {
  if (old.st_size == 0) return;
  std::ifstream in(target, std::ios::binary);
  std::string first;
  std::getline(in, first);
  if (!first.empty() && first.back() == '\r') first.pop_back();
  if (!studyTableHead(first)) throw FileError(name, "exists and is not a table of a study: it is not replaced");
}

}  // namespace

SweepTable sweepTable(const std::vector<std::string>& names, const std::vector<SweepCase>& cases,
                      const std::vector<CaseResult>& results, const std::vector<std::string>& batch) {
  SweepTable t;
  t.header = names;
  std::vector<std::pair<std::string, std::string>> fields;  // group, key
  for (const CaseResult& r : results) {
    for (const char* g : kGroups) {
      if (!r.summary.is_object() || !r.summary.contains(g) || !r.summary[g].is_object()) continue;
      for (const auto& item : r.summary[g].items()) {
        if (std::find(fields.begin(), fields.end(), std::pair<std::string, std::string>(g, item.key())) == fields.end())
          fields.emplace_back(g, item.key());
      }
    }
  }
  // Without any summary the status still has its column.
  if (fields.empty()) fields.emplace_back("outcome", "status");
  for (const auto& f : fields) t.header.push_back(f.second);
  t.header.insert(t.header.end(), std::begin(kRunColumns), std::end(kRunColumns));

  std::string setup;
  for (const std::string& w : batch) setup += (setup.empty() ? "" : " ") + w;
  std::vector<size_t> order(cases.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return sweepValuesLess(cases[a].values, cases[b].values); });
  for (size_t k : order) {
    const CaseResult& r = results[k];
    std::vector<std::string> row = cases[k].values;
    for (const auto& [group, key] : fields) {
      std::string v;
      if (r.summary.is_object() && r.summary.contains(group) && r.summary[group].contains(key))
        v = cell(r.summary[group][key]);
      if (key == "status") v = caseStatus(r);
      row.push_back(v);
    }
    const bool ran = r.run.tries > 0;
    char wall[32] = "";
    if (ran) std::snprintf(wall, sizeof wall, "%.3f", r.run.wallSeconds);
    row.insert(row.end(), {setup, ran ? std::to_string(r.run.tries) : "", r.run.host, wall, r.message});
    t.rows.push_back(std::move(row));
  }
  return t;
}

std::vector<std::string> sweepTableColumns() {
  std::vector<std::string> columns = summaryOutcomeKeys();
  const std::vector<std::string> quantities = summaryQuantityKeys();
  columns.insert(columns.end(), quantities.begin(), quantities.end());
  columns.insert(columns.end(), std::begin(kRunColumns), std::end(kRunColumns));
  return columns;
}

std::string csvText(const SweepTable& t) {
  std::string text;
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t k = 0; k < cells.size(); ++k) {
      if (k) text.push_back(',');
      text.append(csvCell(cells[k]));
    }
    text += "\n";
  };
  line(t.header);
  for (const auto& r : t.rows) line(r);
  return text;
}

int tableColumn(const SweepTable& t, const std::string& name) {
  for (size_t k = 0; k < t.header.size(); ++k)
    if (t.header[k] == name) return static_cast<int>(k);
  return -1;
}

void checkTablePath(const std::string& path) { checkReplaceable(path, checkOldTable); }

void writeStudyTable(const std::string& path, const std::string& text) {
  FileReplacement out(path, checkOldTable);
  out.write(text.data(), text.size());
  out.commit();
}

}  // namespace kav
