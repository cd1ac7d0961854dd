// Two runs of different cases at once, in two threads of one process, write the very
// bytes that two processes write, one run each: a run holds all of its state and its
// folder, and shares nothing. A multigrid solve on any number of threads computes the
// bits of one thread. `make test` runs this also under ThreadSanitizer (scripts/threads),
// which must find no race. The test stands alone, so that the sanitized build needs the
// domain's floors and nothing else.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "files/csvfile.hpp"
#include "files/summary.hpp"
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

// The example's text, with line LINE (from 1) of each edit replaced.
std::string exampleText(const std::string& example, const std::vector<std::pair<int, std::string>>& edits) {
  std::ifstream file(std::string(KAV_SOURCE_DIR) + "/examples/" + example + ".inp");
  std::ostringstream text;
  int n = 0;
  for (std::string line; std::getline(file, line);) {
    ++n;
    const auto e = std::find_if(edits.begin(), edits.end(), [n](const auto& x) { return x.first == n; });
    text << (e == edits.end() ? line : e->second) << "\n";
  }
  return text.str();
}

// The example solved as a batch run solves it, its report, saved field (SVFLD set) and
// data files in the run's folder, then a VTK file and the field table beside them.
// Empty, or what went wrong.
std::string runExample(const std::string& example, const fs::path& folder) {
  try {
    RunOptions options;
    options.folder = folder.string();
    Run run(options);
    FlowCase& c = run.flowCase();
    std::istringstream problem(exampleText(example, {{118, "T"}}));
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

// One multigrid solve of the example on 66 x 66 nodes (the fine grid's steps on the
// threads) with THREADS threads: its summary (the wall time left out) and fields.
struct Solved {
  std::string summary;
  std::vector<float> fields;
};
Solved multigridSolve(const std::string& example, const RunOptions& how, int threads, const fs::path& folder) {
  RunOptions options = how;
  options.threads = threads;
  options.capacity = 66;
  options.folder = folder.string();
  fs::create_directories(folder);
  Run run(options);
  FlowCase& c = run.flowCase();
  std::istringstream problem(
      exampleText(example, {{19, "66"}, {21, "66"}, {51, "40"}, {53, "1.0E-5"}, {106, "33"}, {108, "33"}}));
  readProblem(c, problem, example);
  c.FRESH = true;
  c.REINIT = true;
  run.reinitIfPending();
  Quiet monitor;
  const SolveEnd end = run.solve(monitor);
  Solved s{summaryText(c, {.end = end, .exitStatus = 0, .wallTime = 0.0}), {}};
  for (const Field* f : {&c.UVEL, &c.VVEL, &c.PRESS, &c.TEMP})
    s.fields.insert(s.fields.end(), f->data(), f->data() + 66 * 66);
  return s;
}

// The cases the cycle's threaded paths take: QUICK on uniform cells in double precision,
// and the energy equation (mixed convection, hybrid, stretched) in single.
TEST(MultigridThreads, EveryNumberOfThreadsComputesTheBitsOfOne) {
  std::string tmpl = (fs::temp_directory_path() / "kavitron-mgthreads-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path top = tmpl;
  RunOptions quick;
  quick.scheme = Convection::Quick;
  quick.grid = GridLayout::Uniform;
  quick.precision = Precision::Double;
  quick.multigrid = true;
  RunOptions hybrid;
  hybrid.multigrid = true;
  const struct {
    const char* example;
    RunOptions how;
  } cases[] = {{"lid-driven", quick}, {"mixed-convection", hybrid}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.example);
    const Solved one = multigridSolve(k.example, k.how, 1, top / "1");
    EXPECT_NE(one.summary.find("\"status\": \"converged\""), std::string::npos) << one.summary;
    for (int threads : {2, 3, 8}) {
      const Solved many = multigridSolve(k.example, k.how, threads, top / std::to_string(threads));
      EXPECT_EQ(many.summary, one.summary) << threads << " threads";
      ASSERT_EQ(many.fields.size(), one.fields.size());
      EXPECT_EQ(std::memcmp(many.fields.data(), one.fields.data(), one.fields.size() * sizeof(float)), 0)
          << threads << " threads";
    }
  }
  fs::remove_all(top);
}

}  // namespace
}  // namespace kav
