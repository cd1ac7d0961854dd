#include "study/values.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

#include "problem/settings.hpp"

namespace kav {
namespace {

// Far beyond any study one would run, near enough to stop a mistyped step at once.
constexpr size_t kMostValues = 100000;

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    const size_t k = s.find(sep);
    parts.push_back(s.substr(0, k));
    if (k == std::string_view::npos) return parts;
    s.remove_prefix(k + 1);
  }
}

// A value becomes part of a folder name: no separators, blanks or quotes.
bool folderSafe(std::string_view v) {
  for (char c : v)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == '_'))
      return false;
  return !v.empty() && v != "." && v != "..";
}

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

}  // namespace

std::optional<double> sweepNumber(std::string_view s) {
  if (s.empty()) return std::nullopt;
  const std::string t(s);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::string formatSweepValue(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.12g", v);
  std::string s = buf;
  const size_t e = s.find('e');
  if (e == std::string::npos) return s;
  std::string mant = s.substr(0, e);
  std::string exp = s.substr(e + 1);
  const bool negative = exp[0] == '-';
  size_t k = (exp[0] == '+' || exp[0] == '-') ? 1 : 0;
  while (k + 1 < exp.size() && exp[k] == '0') ++k;
  return mant + "e" + (negative ? "-" : "") + exp.substr(k);
}

std::string canonicalValue(std::string_view v) {
  if (const std::optional<double> x = sweepNumber(v)) return formatSweepValue(*x == 0 ? 0.0 : *x);
  const std::string u = upper(v);
  if (u == "T" || u == ".TRUE." || u == "TRUE") return "T";
  if (u == "F" || u == ".FALSE." || u == "FALSE") return "F";
  return std::string(v);
}

std::vector<std::string> expandRange(std::string_view range) {
  const std::vector<std::string_view> p = split(range, ':');
  auto bad = [&](const std::string& why) {
    return std::invalid_argument("the range " + std::string(range) + " " + why);
  };
  if (p.size() != 3) throw bad("needs START:STOP:STEP or START:STOP:*FACTOR");
  const std::optional<double> start = sweepNumber(p[0]);
  const std::optional<double> stop = sweepNumber(p[1]);
  const bool geometric = !p[2].empty() && p[2][0] == '*';
  const std::optional<double> step = sweepNumber(geometric ? p[2].substr(1) : p[2]);
  if (!start || !stop || !step) throw bad("needs numbers for START, STOP and STEP");
  std::vector<std::string> values;
  if (geometric) {
    if (*start <= 0 || *stop <= 0) throw bad("is geometric: START and STOP must be above 0");
    if (*step <= 0 || *step == 1 || ((*stop > *start) != (*step > 1) && *stop != *start))
      throw bad("never reaches STOP with the factor " + std::string(p[2].substr(1)));
    // Each value from the start, not from the one before, so errors do not add up.
    const double n = std::log(*stop / *start) / std::log(*step);
    const long count = std::lround(std::floor(n + 1e-9)) + 1;
    if (count > static_cast<long>(kMostValues)) throw bad("has too many values");
    for (long k = 0; k < count; ++k) values.push_back(formatSweepValue(*start * std::pow(*step, static_cast<double>(k))));
  } else {
    if (*step == 0 || ((*stop > *start) != (*step > 0) && *stop != *start))
      throw bad("never reaches STOP with the step " + std::string(p[2]));
    const double n = (*stop - *start) / *step;
    if (n + 1 > static_cast<double>(kMostValues)) throw bad("has too many values");
    const long count = std::lround(std::floor(n + 1e-9)) + 1;
    for (long k = 0; k < count; ++k) {
      const double v = *start + static_cast<double>(k) * *step;
      // A range through zero gives 1e-17 rather than 0 when its step is not exact.
      values.push_back(formatSweepValue(std::fabs(v) < 1e-9 * std::fabs(*step) ? 0.0 : v));
    }
  }
  return values;
}

std::string sweptName(std::string_view name) {
  const std::optional<int> k = findSetting(name);
  return upper(k ? setting(*k).name : name);
}

SweptGroup parseSweptGroup(std::string_view arg) {
  const size_t eq = arg.find('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 >= arg.size())
    throw std::invalid_argument("expected NAME=VALUES, not " + std::string(arg));
  SweptGroup g;
  g.given = std::string(arg);
  for (std::string_view n : split(arg.substr(0, eq), ',')) {
    if (n.empty()) throw std::invalid_argument("expected NAME,NAME=VALUES, not " + std::string(arg));
    g.names.push_back(sweptName(n));
    for (size_t k = 0; k + 1 < g.names.size(); ++k)
      if (g.names[k] == g.names.back()) throw std::invalid_argument(g.given + ": " + g.names[k] + " is named twice");
  }
  const std::string_view list = arg.substr(eq + 1);
  std::vector<std::string> values;
  if (list.find(':') != std::string_view::npos) {
    values = expandRange(list);
  } else {
    for (std::string_view v : split(list, ',')) values.emplace_back(v);
  }
  for (const std::string& v : values) {
    if (!folderSafe(v))
      throw std::invalid_argument(g.names.front() + ": the value \"" + v +
                                  "\" must be letters, digits, \".\", \"+\", \"-\" or \"_\"");
    const std::string c = canonicalValue(v);
    const std::vector<std::string> row(g.names.size(), c);
    if (std::find(g.rows.begin(), g.rows.end(), row) == g.rows.end()) g.rows.push_back(row);
  }
  return g;
}

std::vector<std::string> sweptNames(const std::vector<SweptGroup>& groups) {
  std::vector<std::string> names;
  for (const SweptGroup& g : groups) names.insert(names.end(), g.names.begin(), g.names.end());
  return names;
}

size_t caseCount(const std::vector<SweptGroup>& groups) {
  if (groups.empty()) return 0;
  size_t n = 1;
  for (const SweptGroup& g : groups) {
    const size_t k = g.rows.size();
    if (k != 0 && n > SIZE_MAX / k) return SIZE_MAX;
    n *= k;
  }
  return n;
}

std::string caseFolder(const std::vector<std::string>& names, const std::vector<std::string>& values) {
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
  std::string folder;
  for (size_t k : order) folder += (folder.empty() ? "" : ",") + names[k] + "=" + values[k];
  return folder;
}

std::vector<SweepCase> sweepCases(const std::vector<SweptGroup>& groups) {
  if (groups.empty()) return {};
  std::vector<SweepCase> cases(1);
  for (const SweptGroup& g : groups) {
    std::vector<SweepCase> next;
    next.reserve(cases.size() * g.rows.size());
    for (const SweepCase& c : cases) {
      for (const std::vector<std::string>& row : g.rows) {
        SweepCase d = c;
        d.values.insert(d.values.end(), row.begin(), row.end());
        next.push_back(std::move(d));
      }
    }
    cases = std::move(next);
  }
  const std::vector<std::string> names = sweptNames(groups);
  for (SweepCase& c : cases) c.folder = caseFolder(names, c.values);
  return cases;
}

std::optional<std::vector<std::pair<std::string, std::string>>> parseCaseFolder(std::string_view folder) {
  std::vector<std::pair<std::string, std::string>> parts;
  for (std::string_view part : split(folder, ',')) {
    const size_t eq = part.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 >= part.size()) return std::nullopt;
    const std::string_view name = part.substr(0, eq);
    for (char c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return std::nullopt;
    if (!folderSafe(part.substr(eq + 1))) return std::nullopt;
    parts.emplace_back(sweptName(name), canonicalValue(part.substr(eq + 1)));
  }
  std::sort(parts.begin(), parts.end());
  return parts;
}

bool sweepValuesLess(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t k = 0; k < a.size() && k < b.size(); ++k) {
    const std::optional<double> x = sweepNumber(a[k]);
    const std::optional<double> y = sweepNumber(b[k]);
    if (x && y) {
      if (*x != *y) return *x < *y;
    } else if (a[k] != b[k]) {
      return a[k] < b[k];
    }
  }
  return a.size() < b.size();
}

}  // namespace kav
