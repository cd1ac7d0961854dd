// Two runs of different cases at once, in two threads of one process, write the very
// bytes that two processes write, one run each: a run holds all of its state and its
// folder, and shares nothing. `make test` runs this also under ThreadSanitizer
// (scripts/threads), which must find no race. The test stands alone, so that the
// sanitized build needs the domain's floors and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/csvfile.hpp"
#include "files/vtkfile.hpp"
#include "problem/input.hpp"
#include "run/run.hpp"

namespace kav {
namespace {

namespace fs = std::filesystem;

class Quiet final : public SolveMonitor {
 public:
  bool showsProgress() const override { return false; }
  void progress(std::string_view) override {}
  bool stopRequested() override { return false; }
  void finished(SolveEnd) override {}
  void filesFailed(const FileErrors& e) override { failed = e.what(); }
  std::string failed;
};

// The example solved as a batch run solves it, its report, saved field (SVFLD set) and
// data files in the run's folder, then a VTK file and the field table beside them.
// Empty, or what went wrong.
std::string runExample(const std::string& example, const fs::path& folder) {
  try {
    std::ifstream file(std::string(KAV_SOURCE_DIR) + "/examples/" + example + ".inp");
    std::ostringstream text;
    int n = 0;
    for (std::string line; std::getline(file, line);) text << (++n == 118 ? "T" : line) << "\n";
    RunOptions options;
    options.folder = folder.string();
    Run run(options);
    FlowCase& c = run.flowCase();
    std::istringstream problem(text.str());
    readProblem(c, problem, example);
    c.FRESH = true;
    c.REINIT = true;
    run.reinitIfPending();
    Quiet monitor;
    if (run.solve(monitor) != SolveEnd::Converged) return example + ": not converged";
    if (!monitor.failed.empty()) return monitor.failed;
    writeVtk(c, (folder / "F.vtr").string());
    writeCsv(c, CsvKind::Field, (folder / "F.csv").string());
    return {};
  } catch (const std::exception& e) {
    return example + ": " + e.what();
  }
}

std::vector<std::string> names(const fs::path& folder) {
  std::vector<std::string> all;
  for (const auto& e : fs::directory_iterator(folder)) all.push_back(e.path().filename().string());
  std::sort(all.begin(), all.end());
  return all;
}

std::string bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TwoRuns, InTwoThreadsWriteWhatTwoProcessesWrite) {
  std::string tmpl = (fs::temp_directory_path() / "kavitron-threads-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path top = tmpl;
  const std::vector<std::string> examples = {"lid-driven", "mixed-convection"};
  auto folder = [&](const std::string& how, const std::string& example) {
    const fs::path f = top / how / example;
    fs::create_directories(f);
    return f;
  };

  // Each run alone in a process of its own (made before any thread is).
  for (const std::string& e : examples) {
    const fs::path f = folder("processes", e);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) _exit(runExample(e, f).empty() ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << e;
  }

  // Both at once in this process.
  std::vector<std::string> failures(examples.size());
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < examples.size(); ++k) {
    const fs::path f = folder("threads", examples[k]);
    threads.emplace_back([&failures, &examples, k, f] { failures[k] = runExample(examples[k], f); });
  }
  for (std::thread& t : threads) t.join();

  for (std::size_t k = 0; k < examples.size(); ++k) {
    SCOPED_TRACE(examples[k]);
    EXPECT_EQ(failures[k], "");
    const fs::path one = top / "processes" / examples[k], both = top / "threads" / examples[k];
    const std::vector<std::string> files = names(one);
    EXPECT_GE(files.size(), 5U);  // the report, the saved field, two data files or more, the VTK file, the table
    EXPECT_EQ(names(both), files);
    for (const std::string& f : files) EXPECT_EQ(bytes(both / f), bytes(one / f)) << f;
  }
  // The two cases are two different runs.
  EXPECT_NE(bytes(top / "threads" / examples[0] / "F.csv"), bytes(top / "threads" / examples[1] / "F.csv"));
  fs::remove_all(top);
}

}  // namespace
}  // namespace kav
