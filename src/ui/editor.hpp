#pragma once
// The text editor and line input.
#include <string>
#include <string_view>

namespace kav {

// Edits the text file name in window (the whole file, line by line); returns after F2
// (saved) or Esc (the file left as it was). Throws FileError when the file cannot be
// read or saved; a failed save leaves the old file whole.
void EDITFILE(const std::string& name, int window);

// Reads one line of text at the window cursor, starting from an empty line, up to
// maxLen characters. Enter ends it; Esc sets escaped (and text is what was typed).
void INPUTCHR(int window, std::string& text, bool& escaped, int maxLen = 80);

// Saves the screen, clears the window, writes the prompt, reads a line with INPUTCHR
// and restores the screen. Esc gives a blank text.
std::string READCHAR(std::string_view prompt, int window);

}  // namespace kav
