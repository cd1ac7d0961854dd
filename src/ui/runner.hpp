#pragma once
// Running another program, and paging a text file.
#include <string_view>

namespace kav {

// Runs program with the argument text and waits for it; explains in a message box in
// msgWindow why it cannot. The caller repaints afterwards.
void EXEC(std::string_view program, std::string_view args, int msgWindow);

// Pages through a file of the program's own folder in pageWindow.
void MORE(std::string_view name, int pageWindow, int msgWindow);

}  // namespace kav
