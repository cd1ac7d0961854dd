// The pager: a text file shown a page of 21 lines at a time in a window.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "ui/filehelpers.hpp"
#include "ui/messages.hpp"
#include "ui/runner.hpp"
#include "ui/window.hpp"

namespace kav {
namespace {

constexpr int kPageLines = 21;
constexpr int kLineChars = 77;

// What a line shows: its line end gone, tabs spread to columns of 8, and no
// character that the window would take as a cursor move.
std::string shown(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      out.append(8 - out.size() % 8, ' ');
    } else {
      out += c == '\r' || c == '\n' ? ' ' : c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > kLineChars) out.resize(kLineChars);
  return out;
}

// "File [path] <what>", the path on a line of its own when the box is too narrow.
void tellFile(Screen& scr, const std::string& path, const std::string& what, int window) {
  const WindowDim d = WGETDIM(scr, window);
  std::vector<std::string> lines{"File [" + path + "] " + what};
  if (static_cast<int>(lines[0].size()) > d.right - d.left - 2) lines = {"File [" + path + "]", what};
  MESSAGE(scr, lines, static_cast<int>(lines.size()), true, window);
}

}  // namespace

bool PAGETEXT(Screen& scr, const std::string& path, int pageWindow) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  WCLEAR(scr, pageWindow);
  int onPage = 0;
  std::string line;
  while (std::getline(in, line)) {  // a read error ends the paging as the end does
    if (onPage == 0) WPRINTAT(scr, pageWindow, 0, 0, shown(line));
    else WLINE(scr, pageWindow, std::string(1, ' ').append(shown(line)));
    if (++onPage == kPageLines) {
      PAUSEW(scr, pageWindow);
      WCLEAR(scr, pageWindow);
      onPage = 0;
    }
  }
  PAUSEW(scr, pageWindow);
  return true;
}

void MORE(Screen& scr, std::string_view name, int pageWindow, int msgWindow) {
  std::string path;
  bool exists = false;
  CHKEXST(name, path, exists);
  if (!exists) tellFile(scr, path, "not found.", msgWindow);
  else if (!PAGETEXT(scr, path, pageWindow)) tellFile(scr, path, "cannot be read.", msgWindow);
}

}  // namespace kav
