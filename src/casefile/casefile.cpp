#include "casefile/casefile.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include <toml++/toml.h>

#include "common/error.hpp"
#include "common/freeformat.hpp"
#include "common/regularfile.hpp"
#include "common/replace.hpp"
#include "files/oldcontent.hpp"
#include "files/plaintext.hpp"

namespace kav {
namespace {

// The tables in the order they are written, each with the comment above it.
struct TableNote {
  std::string_view table;
  std::string_view note;
};
constexpr TableNote kTables[] = {
    {"geometry", "The cavity"},
    {"walls.north", "The north wall (the lid): velocity along +x; a temperature or a heat flux"},
    {"walls.south", "The south wall (the bottom): velocity along +x; a temperature or a heat flux"},
    {"walls.west", "The west wall: velocity along +y; a temperature or a heat flux"},
    {"walls.east", "The east wall: velocity along +y; a temperature or a heat flux"},
    {"grid", "The grid of nodes"},
    {"time", "Steady, or marching in time"},
    {"equations", "The equations solved"},
    {"fluid", "Flow parameters"},
    {"gravity", "The direction of gravity"},
    {"iterations", "Outer iterations: the limit, the convergence limit, residual references"},
    {"relaxation", "Under-relaxation factors (above 0, at most 1)"},
    {"pressure", "The node where the pressure is fixed"},
    {"solver", "Linear solvers (1: line-by-line, 2: strongly implicit), sweeps, tolerances"},
    {"output", "Monitoring, printing and the files of a run"},
};

// A value of the document: where it is, its key path and its node.
struct Leaf {
  std::string path;  // table.key
  const toml::node* node;
  int line;
};

void collect(const toml::table& t, const std::string& prefix, std::vector<Leaf>& leaves,
             std::vector<std::pair<std::string, int>>& tables) {
  for (auto&& [key, node] : t) {
    const std::string path = prefix.empty() ? std::string(key.str()) : prefix + "." + std::string(key.str());
    const int line = static_cast<int>(key.source().begin.line);
    if (const toml::table* sub = node.as_table()) {
      tables.emplace_back(path, line);
      collect(*sub, path, leaves, tables);
    } else {
      leaves.push_back({path, &node, line});
    }
  }
}

bool knownTable(std::string_view path) {
  for (const TableNote& t : kTables)
    if (t.table == path || (t.table.size() > path.size() && t.table.substr(0, path.size()) == path &&
                            t.table[path.size()] == '.'))
      return true;
  return false;
}

// The line of the first byte beyond ASCII outside a comment, or 0. Every key and value
// of a case is ASCII; and the installed toml++ (3.3) meets undefined behaviour when it
// asks whether some such characters (U+00A1 to U+0499, for one) between its tokens or in
// a quoted key are blanks. Strings and comments are found as TOML finds them; where the
// two could differ, the scan keeps to the string and refuses more, never less.
int firstNonAsciiOutsideComments(std::string_view t) {
  enum class In { Code, Comment, Basic, Literal, BasicLines, LiteralLines } in = In::Code;
  int line = 1;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\n') {
      ++line;
      if (in == In::Comment || in == In::Basic || in == In::Literal) in = In::Code;
      continue;
    }
    if (static_cast<unsigned char>(c) >= 0x80 && in != In::Comment) return line;
    const bool three = i + 2 < t.size() && t[i + 1] == c && t[i + 2] == c;
    switch (in) {
      case In::Code:
        if (c == '#') in = In::Comment;
        if (c == '"') in = three ? In::BasicLines : In::Basic;
        if (c == '\'') in = three ? In::LiteralLines : In::Literal;
        if (three && (c == '"' || c == '\'')) i += 2;
        break;
      case In::Basic:
      case In::BasicLines:
        if (c == '\\') {
          if (i + 1 < t.size() && t[i + 1] == '\n') ++line;
          ++i;
        } else if (c == '"' && (in == In::Basic || three)) {
          if (in == In::BasicLines) i += 2;
          in = In::Code;
        }
        break;
      case In::Literal:
      case In::LiteralLines:
        if (c == '\'' && (in == In::Literal || three)) {
          if (in == In::LiteralLines) i += 2;
          in = In::Code;
        }
        break;
      case In::Comment:
        break;
    }
  }
  return 0;
}

std::string dotted(const Setting& s) { return std::string(s.table) + "." + std::string(s.key); }

class CaseReader {
 public:
  CaseReader(std::string_view text, const std::string& name) : name_(name) {
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      lines_.emplace_back(text.substr(at, end - at));
      at = end + 1;
    }
  }

  [[noreturn]] void fail(int line, const std::string& what) const { refuse(Origin{0, name_, line, ""}, what); }

  // The source text of a node on one line, as written.
  std::string_view token(const toml::node& n) const {
    const toml::source_region& r = n.source();
    if (r.begin.line != r.end.line || r.begin.line == 0 || r.begin.line > lines_.size()) return {};
    const std::string_view l = lines_[r.begin.line - 1];
    if (r.begin.column == 0 || r.end.column < r.begin.column || r.end.column - 1 > l.size()) return {};
    return l.substr(r.begin.column - 1, r.end.column - r.begin.column);
  }

  std::string found(const toml::node& n) const {
    if (n.is_table()) return "a table";
    if (n.is_array()) return "an array";
    if (const auto* s = n.as_string()) return quotedValue(s->get());
    const std::string_view t = token(n);
    return t.empty() ? "another kind of value" : std::string(t);
  }

  // A floating-point value as its text reads as a float, the one rounding the problem
  // file's reader makes; the double toml++ made of it, rounded again, could differ.
  std::optional<float> real(const toml::node& n) const {
    if (const auto* i = n.as_integer()) return static_cast<float>(i->get());
    const auto* f = n.as_floating_point();
    if (!f) return std::nullopt;
    std::string text;
    for (char c : token(n))
      if (c != '_') text += c;
    float x = 0.0F;
    if (!text.empty() && std::strtod(text.c_str(), nullptr) == f->get() && readReal(text, x)) return x;
    const float rounded = static_cast<float>(f->get());
    if (!std::isfinite(rounded)) return std::nullopt;
    return rounded;
  }

  [[noreturn]] void wrongKind(const Leaf& leaf, const Setting& s) const {
    fail(leaf.line, std::string("expected ") + kindName(s.kind) + " for " + leaf.path + ", found " + found(*leaf.node));
  }

  SettingValue value(const Leaf& leaf, const Setting& s) const {
    const toml::node& n = *leaf.node;
    auto wrong = [&] { wrongKind(leaf, s); };
    switch (s.kind) {
      case SettingKind::Real: {
        const std::optional<float> x = real(n);
        if (!x) wrong();
        return *x;
      }
      case SettingKind::Integer: {
        const auto* i = n.as_integer();
        if (!i || i->get() < std::numeric_limits<int>::min() || i->get() > std::numeric_limits<int>::max()) wrong();
        return static_cast<int>(i->get());
      }
      case SettingKind::Logical: {
        const auto* b = n.as_boolean();
        if (!b) wrong();
        return b->get();
      }
      case SettingKind::Name: {
        const auto* t = n.as_string();
        if (!t) wrong();
        const std::string& v = t->get();
        if (v.size() > static_cast<std::size_t>(Text<12>::size()) ||
            std::any_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
          fail(leaf.line, leaf.path + ": a name has at most 12 characters, each one of ASCII, found " + found(n));
        return Text<12>(v);
      }
    }
    wrongKind(leaf, s);
  }

  void title(const Leaf& leaf, ProblemSettings& s) const {
    const auto* t = leaf.node->as_string();
    if (!t) fail(leaf.line, "expected the title as a string, found " + found(*leaf.node));
    std::string_view lines = t->get();
    for (;;) {
      const std::size_t end = lines.find('\n');
      s.title.emplace_back(lines.substr(0, end));
      if (end == std::string_view::npos) break;
      lines.remove_prefix(end + 1);
    }
  }

  ProblemSettings read(std::string_view text) const {
    if (const int line = firstNonAsciiOutsideComments(text))
      fail(line, "a character beyond ASCII: a case file holds them in its comments only");
    toml::table root;
    try {
      root = toml::parse(text, std::string_view(name_));
    } catch (const toml::parse_error& e) {
      fail(static_cast<int>(e.source().begin.line), std::string(e.description()));
    }
    std::vector<Leaf> leaves;
    std::vector<std::pair<std::string, int>> tables;
    collect(root, "", leaves, tables);
    for (const auto& [path, line] : tables)
      if (!knownTable(path)) fail(line, "unknown table [" + path + "]");
    std::sort(leaves.begin(), leaves.end(), [](const Leaf& a, const Leaf& b) { return a.line < b.line; });

    ProblemSettings s;
    s.file = name_;
    const int source = ++s.sources;
    for (const Leaf& leaf : leaves) {
      if (leaf.path == "title") {
        title(leaf, s);
        continue;
      }
      const std::optional<int> k = settingAt(leaf.path);
      if (!k) unknown(leaf);
      putSetting(s, *k, value(leaf, setting(*k)), Origin{source, name_, leaf.line, leaf.path});
    }
    return s;
  }

 private:
  // The setting at table.key exactly as a case file spells it.
  static std::optional<int> settingAt(std::string_view path) {
    for (int k = 0; k < settingCount(); ++k)
      if (dotted(setting(k)) == path) return k;
    return std::nullopt;
  }

  [[noreturn]] void unknown(const Leaf& leaf) const {
    const std::size_t dot = leaf.path.rfind('.');
    const std::string key = dot == std::string::npos ? leaf.path : leaf.path.substr(dot + 1);
    int holders = 0, holder = 0;
    for (int k = 0; k < settingCount(); ++k)
      if (setting(k).key == key) ++holders, holder = k;
    if (holders == 1) fail(leaf.line, leaf.path + ": " + key + " belongs in [" + std::string(setting(holder).table) + "]");
    fail(leaf.line, "unknown key " + leaf.path + " (did you mean " + dotted(setting(nearestSetting(leaf.path))) + "?)");
  }

  std::string name_;
  std::vector<std::string_view> lines_;
};

// A string as TOML writes it: in quotes, with what needs it escaped.
std::string basicString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", u);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string valueText(const SettingValue& v, const Setting& s) {
  struct Text {
    const Setting& s;
    std::string operator()(float x) const {
      std::string t;
      appendShortest(t, x);
      if (t.find_first_of(".e") == std::string::npos) t += ".0";  // a float to TOML's eye too
      return t;
    }
    std::string operator()(int n) const { return std::to_string(n); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const kav::Text<12>& t) const {
      const std::string_view v = t.trimmed();
      if (std::any_of(v.begin(), v.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        throw std::invalid_argument(std::string(s.name) + " holds a character that is not ASCII, which a case file cannot keep");
      return basicString(v);
    }
  };
  return std::visit(Text{s}, v);
}

// A title line in a multi-line literal string: what is not printable ASCII becomes "?",
// and so does the third quote of three (which would end the string). It is a comment
// on the problem, and a case file is ASCII.
std::string titleLine(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  for (std::size_t at = out.find("\'\'\'"); at != std::string::npos; at = out.find("\'\'\'", at)) out[at + 2] = '?';
  return out;
}

}  // namespace

ProblemSettings parseCase(std::string_view text, const std::string& name) { return CaseReader(text, name).read(text); }

ProblemSettings readCaseFile(const std::string& path) { return parseCase(readWholeFile(path), path); }

std::string caseText(const ProblemSettings& s) {
  std::string out(kCaseFileHead);
  out += ": a problem as named values (kavitron --case FILE).\n"
         "# Above each value its label, as a problem file says it.\n";
  if (!s.title.empty()) {
    // Line by line as the problem file has them, each whole in the screen's editor.
    out += "title = \'\'\'";
    for (const std::string& l : s.title) out.append("\n").append(titleLine(l));
    out += "\'\'\'\n";
  }
  for (const TableNote& t : kTables) {
    std::string lines;
    for (int k = 0; k < settingCount(); ++k) {
      const Setting& st = setting(k);
      if (st.table != t.table || !inForce(s, k)) continue;
      lines += "# " + std::string(st.label) + "\n" + std::string(st.key) + " = " +
               valueText(settingValue(s.values, k), st) + "\n";
    }
    if (lines.empty()) continue;
    out += "\n# " + std::string(t.note) + "\n[" + std::string(t.table) + "]\n" + lines;
  }
  return out;
}

void writeCaseFile(const ProblemSettings& s, const std::string& path) {
  std::string text;
  try {
    text = caseText(s);
  } catch (const std::invalid_argument& e) {
    throw FileError(path, e.what());
  }
  FileReplacement file(path, oldContentCheck(OldContent::CaseFile));
  file.write(text.data(), text.size());
  file.commit();
}

}  // namespace kav
