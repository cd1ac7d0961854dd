#include "problem/input.hpp"

#include "common/error.hpp"
#include "common/freeformat.hpp"
#include "common/regularfile.hpp"
#include "common/unitnumbers.hpp"
#include "core/flowstate.hpp"

namespace kav {
namespace {

constexpr int kTitleLines = 3;  // the file's first lines, above its first heading

class LineReader {
 public:
  LineReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

  // Reads the next line; false at the end of the file. CR LF and LF both end a line.
  bool next() {
    // getline fails only when nothing is left to extract, so a last line without a line end is
    // still delivered. The number rises only after a successful read.
    if (!std::getline(in_, text_)) return false;
    if (!text_.empty() && text_.back() == '\r') text_.pop_back();
    ++number_;
    return true;
  }

  // Skips n lines; the title's lines are kept.
  void skip(int n, const char* name, const char* kind) {
    for (int i = 0; i < n; ++i) {
      if (!next()) endOfFile(name, kind);
      if (number_ <= kTitleLines) title_.push_back(text_);
    }
  }
  const std::vector<std::string>& title() const { return title_; }

  // The first item of the next non-blank line: a free-format read skips blank lines.
  std::string_view item(const char* name, const char* kind) {
    // Blank lines passed over still raise the line number, so messages give the true place in the
    // file even when it differs from Entry::line. Use the returned view before the next read,
    // which overwrites text_.
    for (;;) {
      if (!next()) endOfFile(name, kind);
      if (isBlankLine(text_)) continue;
      return firstItem(text_);
    }
  }

  // Columns 1 to 12 exactly as they stand.
  Text12 name(const char* name) {
    // A blank line is accepted as a blank name, not passed over as in item(). An extra blank line
    // before a name would therefore be taken as the name itself.
    if (!next()) endOfFile(name, "a name");
    return Text12(text_);
  }

  int number() const { return number_; }

  [[noreturn]] void fail(const std::string& what) const {
    throw FileError(name_, "line " + std::to_string(number_) + ": " + what);
  }
  [[noreturn]] void wrongKind(const char* name, const char* kind, std::string_view found) const {
    fail(std::string("expected ") + kind + " for " + name + ", found " + quotedValue(found.empty() ? text_ : found));
  }
  [[noreturn]] void endOfFile(const char* name, const char* kind) const {
    throw FileError(name_, "line " + std::to_string(number_ + 1) + ": expected " + kind + " for " + name +
                               ", found the end of the file");
  }

 private:
  std::istream& in_;
  std::string name_;
  std::string text_;
  int number_ = 0;
  std::vector<std::string> title_;
};

}  // namespace

ProblemSettings readProblemSettings(std::istream& in, const std::string& name) {
  ProblemSettings s;
  s.file = name;
  const int source = ++s.sources;
  LineReader r(in, name);
  int line = 0;
  for (int k = 0; k < settingCount(); ++k) {
    const Setting& e = setting(k);
    if (e.line == 0) continue;  // a value beyond the file's
    const char* kind = kindName(e.kind);
    const std::string label(e.name);
    r.skip(e.line - line - 1, label.c_str(), kind);
    SettingValue v;
    if (e.kind == SettingKind::Name) {
      v = r.name(label.c_str());
    } else {
      const std::string_view item = r.item(label.c_str(), kind);
      if (!readSettingText(item, e.kind, v)) r.wrongKind(label.c_str(), kind, item);
    }
    putSetting(s, k, v, Origin{source, name, r.number(), label});
    line = e.line;
  }
  s.title = r.title();
  return s;
}

void readProblem(FlowCase& c, std::istream& in, const std::string& name) {
  const ProblemSettings s = readProblemSettings(in, name);
  checkSettings(s);
  applySettings(c, s);
}

void INPUT(FlowCase& c) {
  // Opened without blocking and checked to be a regular file: a pipe, a folder or a
  // device of the name is refused by what it is.
  ReadStream in(kProblemFile);
  readProblem(c, in, kProblemFile);
}

}  // namespace kav
