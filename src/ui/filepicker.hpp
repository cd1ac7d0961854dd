#pragma once
// File name input with a directory listing on F5.
#include <string>
#include <string_view>

namespace kav {

// Reads a file name in inputWindow (F5 lists the folder in listWindow for picking);
// a typed name without an extension gets ext. name comes back blank when the user
// cancelled; exists tells whether that file is there. patterns: "*.*", or several
// patterns separated by ";".
void FILE(std::string& name, std::string_view ext, std::string_view patterns, bool& exists, int inputWindow,
          int listWindow);

}  // namespace kav
