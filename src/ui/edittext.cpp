#include "ui/edittext.hpp"

#include <algorithm>

#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "common/replace.hpp"
#include "ui/messages.hpp"

namespace kav {
EditText LOADTEXT(const std::string& name) {
  // A pipe or a device would hang the editor or be replaced by a plain file on save.
  const std::string bytes = readWholeFile(name);
  EditText t;
  size_t from = 0;
  while (from < bytes.size()) {
    const size_t nl = bytes.find('\n', from);
    if (nl == std::string::npos) {
      t.lines.push_back(bytes.substr(from));
      t.ends.emplace_back();
      break;
    }
    const bool crlf = nl > from && bytes[nl - 1] == '\r';
    t.lines.push_back(bytes.substr(from, nl - from - (crlf ? 1 : 0)));
    t.ends.emplace_back(crlf ? "\r\n" : "\n");
    from = nl + 1;
  }
  if (t.lines.empty()) {
    t.wasEmpty = true;
    t.lines.emplace_back();
    t.ends.emplace_back("\n");  // the line end a line typed into it gets
  }
  t.last = std::min<int>(static_cast<int>(t.lines.size()), kEditLines) - 1;
  return t;
}

std::string TEXTBYTES(const EditText& text) {
  std::string out;
  if (text.wasEmpty && text.lines.size() == 1 && trimmed(text.lines[0]).empty()) return out;
  for (size_t i = 0; i < text.lines.size(); ++i) {
    // An all-blank line is written empty: it read the same before the edit.
    if (static_cast<int>(i) <= text.last) out += trimmed(text.lines[i]);
    else out += text.lines[i];
    out += i < text.ends.size() ? text.ends[i] : "\n";
  }
  return out;
}

void SAVETEXT(const std::string& name, const EditText& text) {
  replaceFile(name, TEXTBYTES(text));
}

int hiddenLines(const EditText& text) { return static_cast<int>(text.lines.size()) - (text.last + 1); }

int longLines(const EditText& text, int width) {
  int n = 0;
  for (int i = 0; i <= text.last; ++i) {
    if (static_cast<int>(trimmed(text.lines[i]).size()) > width) ++n;
  }
  return n;
}

}  // namespace kav
