#include "study/sweep.hpp"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "common/complaint.hpp"
#include "common/cores.hpp"
#include "common/error.hpp"
#include "common/unitnumbers.hpp"
#include "study/lock.hpp"
#include "study/pool.hpp"
#include "study/record.hpp"
#include "study/slurm.hpp"
#include "study/table.hpp"

namespace kav {
namespace fs = std::filesystem;
namespace {

// What a case folder takes on disk at most, measured: the files of a run (problem,
// summary, logs) and, per node, the report's tables, the data files and the field.
constexpr double kCaseBytes = 48e3;
constexpr double kNodeBytes = 256;

std::string plural(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string givenText(const std::vector<SweptGroup>& groups) {
  std::string s;
  for (const SweptGroup& g : groups) s += (s.empty() ? "" : " ") + g.given;
  return s;
}

std::string megabytes(double bytes) {
  char b[40];
  std::snprintf(b, sizeof b, "%.0f MB", bytes / 1e6);
  return b;
}

// A study whose folders would fill more than half the free space is asked for.
void checkDisk(const fs::path& dir, const CaseMaker& maker, const std::vector<const SweepCase*>& unwritten, bool yes) {
  struct statvfs fsys {};
  if (yes || unwritten.empty() || statvfs(dir.c_str(), &fsys) != 0) return;
  double need = 0;
  for (const SweepCase* c : unwritten) {
    const double nx = sweepNumber(maker.value(*c, "NPTX")).value_or(0);
    const double ny = sweepNumber(maker.value(*c, "NPTY")).value_or(0);
    need += kCaseBytes + kNodeBytes * nx * ny;
  }
  const double free = static_cast<double>(fsys.f_bavail) * static_cast<double>(fsys.f_frsize);
  if (need > free / 2)
    throw FileError(dir.string(), "the " + plural(unwritten.size(), "case folder", "case folders") +
                                      " would need about " + megabytes(need) + ", more than half of the " +
                                      megabytes(free) + " free here: give --yes to run them");
}

// Folders of an earlier version, named in the order the names were given and with the
// values as typed, get the canonical names of their cases.
void migrateFolders(const fs::path& dir, const std::vector<SweepCase>& cases) {
  std::set<std::string> wanted;
  for (const SweepCase& c : cases) wanted.insert(c.folder);
  size_t renamed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory(ec) || wanted.count(name)) continue;
    const auto parts = parseCaseFolder(name);
    if (!parts) continue;
    std::string canonical;
    for (const auto& [n, v] : *parts) canonical += (canonical.empty() ? "" : ",") + n + "=" + v;
    if (!wanted.count(canonical) || fs::exists(dir / canonical, ec)) continue;
    fs::rename(entry.path(), dir / canonical, ec);
    if (!ec) ++renamed;
  }
  if (renamed > 0)
    std::fprintf(stderr, "%s of an earlier version renamed to the names of their cases (names sorted, numbers in one form); "
                 "having no record of their batch options, they run again\n",
                 plural(renamed, "case folder", "case folders").c_str());
}

std::string commandLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& w : words) {
    if (!line.empty()) line.push_back(' ');
    line.append(shellWord(w));
  }
  return line;
}

std::vector<std::string> runCaseCommand(const fs::path& folder, const std::vector<std::string>& batch, int timeout) {
  std::vector<std::string> w = {programPath(), "sweep", "--run-case", folder.string()};
  if (timeout > 0) w.insert(w.end(), {"--timeout", std::to_string(timeout)});
  if (!batch.empty()) {
    w.push_back("--");
    w.insert(w.end(), batch.begin(), batch.end());
  }
  return w;
}

// How many cases stand how, and the exit status they make.
struct Tally {
  size_t converged = 0, limit = 0, stalled = 0, diverged = 0, failed = 0, stopped = 0, pending = 0;
  void add(const CaseResult& r) {
    const std::string s = caseStatus(r);
    if (s == "converged") ++converged;
    else if (s == "iteration_limit") ++limit;
    else if (s == "stalled") ++stalled;
    else if (s == "diverged") ++diverged;
    else if (s == "interrupted") ++stopped;
    else if (s == "pending") ++pending;
    else ++failed;
  }
  std::string line(size_t total) const {
    std::string l = plural(total, "case", "cases") + ": " + std::to_string(converged) + " converged, " +
                    std::to_string(limit) + " at the iteration limit, " + std::to_string(diverged) + " diverged, " +
                    std::to_string(failed) + " failed";
    if (stalled > 0) l += ", " + std::to_string(stalled) + " stalled";
    if (stopped > 0) l += ", " + std::to_string(stopped) + " stopped";
    if (pending > 0) l += ", " + std::to_string(pending) + " pending";
    return l;
  }
  int status(bool interrupted) const {
    if (interrupted) return kStudyInterrupted;
    if (failed > 0 || stopped > 0 || pending > 0) return kStudyFailed;
    return limit > 0 || stalled > 0 || diverged > 0 ? kStudyNotConverged : kStudyConverged;
  }
};

// Whether the job array of the record still has tasks pending or running in the queue
// (one ending starts nothing more); throws when squeue cannot tell and the answer
// matters.
bool jobLive(const StudyRecord& record, bool onSlurm) {
  if (record.job.empty()) return false;
  const QueuedTasks q = queuedTasks(record.job);
  if (q.left < 0 && onSlurm) throw std::runtime_error("squeue does not answer about the job array " + record.job);
  return q.left - q.ending > 0;
}

// Counted before any case is made: a mistyped range must not fill the memory.
void checkCount(const std::vector<SweptGroup>& groups, bool yes) {
  const size_t count = caseCount(groups);
  if (count > kMostCases)
    throw std::invalid_argument(givenText(groups) + " make " + (count == SIZE_MAX ? "too many" : std::to_string(count)) +
                                " cases; no study holds more than " + std::to_string(kMostCases));
  if (count > kCasesWithoutAsking && !yes)
    throw std::invalid_argument(givenText(groups) + " make " + std::to_string(count) + " cases, more than " +
                                std::to_string(kCasesWithoutAsking) + ": give --yes to run them");
}

// The study's Slurm array still in the queue, found again (its job and cases) when this
// sweep is the one that submitted it; refused when it is another's; none else.
StudyRecord liveJob(const fs::path& dir, const std::vector<SweepCase>& cases, const SweepRequest& o) {
  const std::optional<StudyRecord> record = readStudyRecord(dir);
  StudyRecord found;
  if (!record || !jobLive(*record, o.sbatch.has_value())) return found;
  std::set<std::string> folders;
  for (const SweepCase& c : cases) folders.insert(c.folder);
  bool same = record->batch == o.batch && o.sbatch.has_value();
  for (const std::string& f : record->jobCases) same = same && folders.count(f);
  if (!same)
    throw FileError((dir / kStudyRecord).string(), "the Slurm job array " + record->job +
                                                       " of an earlier sweep of this study is still in the queue; "
                                                       "wait for it, or cancel it (scancel " + record->job + ")");
  found.job = record->job;
  found.jobCases = record->jobCases;
  return found;
}

// The table and the pictures; false when one could not be written (it said why).
bool writeOutputs(const SweepResult& out, const std::string& tablePath, const SweepRequest& o) {
  bool ok = true;
  const SweepTable table = sweepTable(out.names, out.cases, out.results, o.batch);
  try {
    writeStudyTable(tablePath, csvText(table));
    std::fprintf(stderr, "Table: %s\n", tablePath.c_str());
  } catch (const FileError& e) {
    complain(e.what());
    ok = false;
  }
  for (const SweepPlotRequest& p : o.plots) {
    try {
      writeSweepPlot(table, out.names, p);
      std::fprintf(stderr, "Plot: %s\n", p.file.c_str());
    } catch (const FileError& e) {
      complain(e.what());
      ok = false;
    } catch (const std::invalid_argument& e) {
      complain(e.what());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

SweepResult runSweep(const SweepRequest& o) {
  const fs::path dir = fs::absolute(o.dir).lexically_normal();
  checkCount(o.groups, o.yes);
  SweepResult out;
  out.names = sweptNames(o.groups);
  const CaseMaker maker(dir, out.names);
  out.cases = sweepCases(o.groups);
  const std::vector<SweepCase>& cases = out.cases;
  maker.checkAll(cases, o.makeCheck(o.batch));
  const std::string tablePath = o.table.empty() ? (dir / "sweep.csv").string() : o.table;
  checkTablePath(tablePath);
  for (const SweepPlotRequest& p : o.plots) checkSweepPlot(p, o.groups);

  // A folder that does not hold its case for these options runs again once written.
  std::vector<const SweepCase*> unwritten;
  std::vector<fs::path> due;
  for (const SweepCase& c : cases) {
    if (!maker.current(c, o.batch)) {
      unwritten.push_back(&c);
      due.push_back(dir / c.folder);
    } else if (toRun(readCase(dir / c.folder))) {
      due.push_back(dir / c.folder);
    }
  }
  if (o.printJobs) {
    for (const fs::path& f : due) std::printf("%s\n", commandLine(runCaseCommand(f, o.batch, o.timeout)).c_str());
    out.status = kStudyConverged;
    return out;
  }
  checkDisk(dir, maker, unwritten, o.yes);

  const StudyLock lock(dir);
  StudyRecord now = liveJob(dir, cases, o);
  const bool attach = !now.job.empty();
  migrateFolders(dir, cases);
  for (const SweepCase& c : cases) now.cases.push_back(c.folder);
  now.batch = o.batch;
  writeStudyRecord(dir, now);

  std::map<fs::path, const SweepCase*> pending;
  for (const SweepCase* c : unwritten) pending[dir / c->folder] = c;
  auto prepare = [&](const fs::path& folder) {
    const auto it = pending.find(folder);
    if (it == pending.end()) return;
    maker.write(*it->second, o.batch);
    pending.erase(it);
  };

  // The cases done before; a failed one runs again.
  SweepCounts counts;
  counts.total = static_cast<int>(cases.size());
  auto countDone = [&] {
    counts.done = 0;
    for (const SweepCase& c : cases)
      if (!pending.count(dir / c.folder) && readCase(dir / c.folder).state == CaseState::Done) ++counts.done;
  };
  countDone();
  Progress progress(counts);
  bool interrupted = false;
  if (attach) {
    progress.say("The job array " + now.job + " of this study is still in the queue: nothing submitted" +
                 (o.detach ? "" : "; watching it"));
    if (o.detach) {
      out.status = kStudyConverged;
      return out;
    }
    std::vector<fs::path> folders;
    for (const std::string& f : now.jobCases) folders.push_back(dir / f);
    interrupted = watchArray(now.job, folders, counts, progress) == PoolEnd::Interrupted;
    due.clear();
    for (const SweepCase& c : cases)
      if (toRun(readCase(dir / c.folder))) due.push_back(dir / c.folder);
    countDone();
    counts.failed = 0;
  }

  const int jobs = o.jobs > 0 ? o.jobs : usableCores();
  if (!o.sbatch && !interrupted)
    progress.say(plural(cases.size(), "case", "cases") + ", " + std::to_string(cases.size() - due.size()) +
                 " done before: " + std::to_string(due.size()) + " to run, " + std::to_string(jobs) + " at a time");
  for (int attempt = 0; attempt <= o.retries && !interrupted && !due.empty(); ++attempt) {
    if (attempt > 0) {
      progress.say("Trying " + plural(due.size(), "failed case", "failed cases") + " again (try " +
                   std::to_string(attempt + 1) + " of " + std::to_string(o.retries + 1) + ")");
      counts.failed -= static_cast<int>(due.size());
    }
    if (o.sbatch) {
      for (const fs::path& f : due) prepare(f);
      now.job = submitArray(dir, due, o.batch, *o.sbatch, o.timeout);
      now.jobCases.clear();
      for (const fs::path& f : due) now.jobCases.push_back(f.filename().string());
      writeStudyRecord(dir, now);
      progress.say("Submitted job array " + now.job + ": " + std::to_string(due.size()) + " tasks");
      if (o.detach) {
        progress.say("It runs without a watcher: `kavitron sweep -C " + dir.string() +
                     " --status` says where it stands, and the same sweep again watches it and writes the table");
        out.status = kStudyConverged;
        return out;
      }
      interrupted = watchArray(now.job, due, counts, progress) == PoolEnd::Interrupted;
    } else {
      interrupted = runPool(due, o.batch, PoolSettings{jobs, o.timeout}, counts, progress, prepare) ==
                    PoolEnd::Interrupted;
    }
    std::vector<fs::path> failed;
    for (const fs::path& f : due)
      if (readCase(f).state == CaseState::Failed) failed.push_back(f);
    due = failed;
  }
  progress.finish(counts);

  Tally tally;
  for (const SweepCase& c : cases) {
    // A folder not written yet (Ctrl-C came first) may hold the results of an older problem.
    out.results.push_back(pending.count(dir / c.folder) ? CaseResult{} : readCase(dir / c.folder));
    tally.add(out.results.back());
  }
  out.status = writeOutputs(out, tablePath, o) ? tally.status(interrupted) : kStudyFailed;
  std::fprintf(stderr, "%s\n", tally.line(cases.size()).c_str());
  return out;
}

int sweepStatus(const fs::path& given) {
  const fs::path dir = fs::absolute(given).lexically_normal();
  const std::optional<StudyRecord> record = readStudyRecord(dir);
  if (!record) throw FileError((dir / kStudyRecord).string(), "no sweep has run in this folder");
  Tally tally;
  for (const std::string& f : record->cases) tally.add(readCase(dir / f));
  std::string line = tally.line(record->cases.size());
  if (!record->job.empty()) {
    const QueuedTasks q = queuedTasks(record->job);
    line += "; Slurm job array " + record->job + ": ";
    line += q.left < 0 ? "squeue does not answer"
            : q.left == 0 ? "no task left in the queue"
                          : plural(static_cast<size_t>(q.left), "task", "tasks") + " in the queue, " +
                                std::to_string(q.running) + " running";
  }
  std::printf("%s\n", line.c_str());
  return 0;
}

int runCase(const fs::path& given, const std::vector<std::string>& batch, int timeout) {
  const fs::path folder = fs::absolute(given).lexically_normal();
  const fs::path study = folder.parent_path();
  const auto parts = parseCaseFolder(folder.filename().string());
  std::error_code ec;
  const bool ofStudy =
      parts && (fs::is_regular_file(study / kProblemFile, ec) || fs::is_regular_file(study / kCaseProblemFile, ec));
  if (!ofStudy && !fs::is_directory(folder, ec)) throw FileError(given.string(), "no such case folder");
  if (ofStudy) {
    std::vector<std::string> names;
    SweepCase c;
    for (const auto& [n, v] : *parts) {
      names.push_back(n);
      c.values.push_back(v);
    }
    c.folder = caseFolder(names, c.values);
    if (c.folder == folder.filename().string()) {
      const CaseMaker maker(study, names);
      if (!maker.current(c, batch)) maker.write(c, batch);
    }
  }
  return runOneCase(folder, batch, timeout);
}

}  // namespace kav
