#pragma once
// Test helpers: a scratch folder per test, environment variables put back, example
// problem files with edited lines, the fresh start-up state, and the real binary run
// in a folder.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/flowcasefwd.hpp"
#include "problem/settings.hpp"

namespace kav::test {

// A fresh temporary folder that the test works in; the old working folder comes back
// and the folder is removed at the end.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

// Environment variables put back as they were at the end of a test.
class EnvKept {
 public:
  EnvKept(std::initializer_list<const char*> names);
  ~EnvKept();
  EnvKept(const EnvKept&) = delete;
  EnvKept& operator=(const EnvKept&) = delete;

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> kept_;
};

// The lines of examples/NAME.inp.
std::vector<std::string> exampleLines(const std::string& name);
// The lines of examples/NAME.inp with the given 1-based lines replaced.
std::vector<std::string> editedExample(const std::string& name, const std::vector<std::pair<int, std::string>>& edits);
// Writes lines (joined with eol) to path.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                const std::string& eol = "\n");
std::string readFile(const std::filesystem::path& path);
// Names in a folder, sorted: shows a left-over temporary at once.
std::vector<std::string> listFolder(const std::filesystem::path& dir = ".");

// A socket file at path (bound, then closed: the file stays), for the files that
// must be refused as not regular. False when it cannot be made.
bool makeSocketFile(const std::filesystem::path& path);

// Reads examples/NAME.inp with the given 1-based lines replaced, into the case.
void loadExample(FlowCase& c, const std::string& name, const std::vector<std::pair<int, std::string>>& edits = {});
// The values of examples/NAME.inp with the given lines replaced, unchecked, as read from
// a file PROB.INP.
ProblemSettings exampleSettings(const std::string& name, const std::vector<std::pair<int, std::string>>& edits = {});
// The same with the command line's settings applied, checked and put into the case.
void loadExample(FlowCase& c, const std::string& name, const std::vector<std::pair<int, std::string>>& edits,
                 const std::vector<std::string>& sets);

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};
// Runs the built kavitron with args in dir and collects its output; wrapper (say,
// a command that drops privileges) goes in front of it.
RunResult runKavitron(const std::filesystem::path& dir, const std::string& args, const std::string& wrapper = "");

}  // namespace kav::test
