#include "support/scratch.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/flowstate.hpp"
#include "problem/input.hpp"

namespace kav::test {
namespace fs = std::filesystem;

ScratchDir::ScratchDir() {
  old_ = fs::current_path();
  std::string tmpl = (fs::temp_directory_path() / "kavitron-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  fs::current_path(old_, ec);
  // Tests make read-only folders; they must not keep the scratch folder alive.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  for (const auto& e : fs::recursive_directory_iterator(path_, ec)) {
    if (e.is_directory(ec)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  fs::remove_all(path_, ec);
}

EnvKept::EnvKept(std::initializer_list<const char*> names) {
  for (const char* n : names) {
    const char* v = std::getenv(n);
    kept_.push_back({n, v ? std::optional<std::string>(v) : std::nullopt});
  }
}

EnvKept::~EnvKept() {
  for (const auto& [n, v] : kept_) {
    if (v) ::setenv(n.c_str(), v->c_str(), 1);
    else ::unsetenv(n.c_str());
  }
}

std::vector<std::string> exampleLines(const std::string& name) {
  std::ifstream in(std::string(KAV_SOURCE_DIR) + "/examples/" + name + ".inp");
  if (!in) throw std::runtime_error("no example " + name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::vector<std::string> editedExample(const std::string& name, const std::vector<std::pair<int, std::string>>& edits) {
  std::vector<std::string> lines = exampleLines(name);
  for (const auto& [n, text] : edits) lines.at(static_cast<size_t>(n - 1)) = text;
  return lines;
}

void writeLines(const fs::path& path, const std::vector<std::string>& lines, const std::string& eol) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& l : lines) out << l << eol;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> listFolder(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool makeSocketFile(const fs::path& path) {
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  if (sock < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string p = path.string();
  if (p.size() >= sizeof addr.sun_path) {
    close(sock);
    return false;
  }
  p.copy(addr.sun_path, p.size());
  const bool ok = bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(sock);
  return ok;
}

void loadExample(FlowCase& c, const std::string& name, const std::vector<std::pair<int, std::string>>& edits) {
  std::ostringstream s;
  for (const std::string& l : editedExample(name, edits)) s << l << "\n";
  std::istringstream in(s.str());
  readProblem(c, in, "PROB.INP");
}

ProblemSettings exampleSettings(const std::string& name, const std::vector<std::pair<int, std::string>>& edits) {
  std::ostringstream s;
  for (const std::string& l : editedExample(name, edits)) s << l << "\n";
  std::istringstream in(s.str());
  return readProblemSettings(in, "PROB.INP");
}

void loadExample(FlowCase& c, const std::string& name, const std::vector<std::pair<int, std::string>>& edits,
                 const std::vector<std::string>& sets) {
  ProblemSettings s = exampleSettings(name, edits);
  applyAssignments(s, sets);
  checkSettings(s);
  applySettings(c, s);
}

RunResult runKavitron(const fs::path& dir, const std::string& args, const std::string& wrapper) {
  fs::path out = dir / ".kav-stdout";
  fs::path err = dir / ".kav-stderr";
  std::string cmd = "cd '" + dir.string() + "' && " + wrapper + " '" KAV_BINARY "' " + args + " >'" + out.string() + "' 2>'" +
                    err.string() + "' </dev/null";
  int raw = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = readFile(out);
  r.err = readFile(err);
  fs::remove(out);
  fs::remove(err);
  return r;
}

}  // namespace kav::test
