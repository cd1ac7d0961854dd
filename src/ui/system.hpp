#pragma once
// The operating system as the toolkit needs it: the current folder, the program's own
// folder, where a program would be run from, and directory listings.
#include <memory>
#include <string>
#include <string_view>

namespace kav {

// The current folder as an absolute path; blank when it cannot be told (removed).
std::string CURDIR();
// The folder of the running program, ending in "/"; blank when it cannot be told.
std::string PROGDIR();
// Where a program of that name is run from: a name with a "/" is itself, any other
// the first folder of PATH holding it (empty and relative entries of PATH, "." among
// them, are skipped: the current folder holds the user's files, not programs). Only
// an executable regular file counts; blank when there is none.
std::string FINDPROG(std::string_view name);

// A directory listing in progress: the entry found, and where the listing stands.
struct FindState;
struct FileFind {
  std::string name;      // without the folder
  bool folder = false;   // links followed
  bool regular = false;  // an ordinary file, links followed
  std::shared_ptr<FindState> state;
};
// The first, then each next entry matching pattern (a file name pattern with * ? [],
// case-sensitive; "*.*" and "*" match every name; a leading "." must be matched by
// name, so hidden files stay out of "*"). A folder part ("runs/*.SAV") lists that
// folder. False when there are no more; the listing is then closed.
bool FINDFIRST(std::string_view pattern, FileFind& found);
bool FINDNEXT(FileFind& found);

}  // namespace kav
