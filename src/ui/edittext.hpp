#pragma once
// The text the editor works on: a file's lines, each held whole however long, and
// each with its own line end. The editor shows the start of a line and the first
// kEditLines lines; what it cannot show is still there when the file is saved.
#include <string>
#include <vector>

namespace kav {

// Lines the editor lets the user move to; the rest of a longer file is kept unseen.
constexpr int kEditLines = 1001;

struct EditText {
  std::vector<std::string> lines;  // every line of the file, without its line end
  std::vector<std::string> ends;   // each line's own end: "\n", "\r\n", or "" (none)
  int last = 0;                    // the last line that can be edited
  bool wasEmpty = false;           // the file had no bytes: shown as one blank line
};

// Reads the file; throws FileError naming it when it cannot be read.
EditText LOADTEXT(const std::string& name);
// What saving writes: the editable lines with trailing blanks removed, the lines
// past them as they were read, each with its own line end. An empty file left blank
// stays empty.
std::string TEXTBYTES(const EditText& text);
// Replaces the file with TEXTBYTES through a temporary beside it; throws FileError
// naming it, the old file then left whole.
void SAVETEXT(const std::string& name, const EditText& text);

// Lines past kEditLines, and editable lines longer than width: what the user cannot
// see.
int hiddenLines(const EditText& text);
int longLines(const EditText& text, int width);

}  // namespace kav
