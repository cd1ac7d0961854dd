#include "app/studycommand.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/cmdline.hpp"
#include "app/gridcheck.hpp"
#include "app/outputpaths.hpp"
#include "common/complaint.hpp"
#include "common/error.hpp"
#include "core/flowstate.hpp"
#include "core/multigrid.hpp"
#include "core/solverefused.hpp"
#include "problem/settings.hpp"
#include "run/run.hpp"
#include "study/converge.hpp"
#include "study/slurm.hpp"
#include "study/sweep.hpp"
#include "views/outputs.hpp"

namespace kav {
namespace {

// The check of a case's problem as the batch run with these options makes it
// before it solves: the reader's, the grid against the capacity, and what multigrid
// needs. The study itself never solves: one case to read each problem into.
CaseCheck problemCheck(const Options& opts) {
  auto scratch = std::make_shared<Run>(runOptions(opts));
  return [scratch, opts](const ProblemSettings& problem, const std::string& name) {
    FlowCase& c = scratch->flowCase();
    ProblemSettings s = problem;
    applyAssignments(s, opts.problem.sets);
    checkSettings(s);
    applySettings(c, s);
    if (!gridCheckMessage(c).empty()) throw FileError(name, gridCapacityHint(c));
    if (opts.multigrid) {
      try {
        checkMultigrid(c);
      } catch (const MultigridRefused& e) {
        throw FileError(name, e.what());
      }
    }
  };
}

int wholeNumber(const std::string& option, const std::string& v, int least) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size() || n < least)
    throw std::invalid_argument(option + " needs a whole number of at least " + std::to_string(least) + ", not " + v);
  return n;
}

// The batch options of every case, checked once here rather than failing in every case.
Options checkedBatch(const std::vector<std::string>& words) {
  for (const std::string& b : words)
    if (b == "-C" || b == "--batch" || b == outputOptionName(OutputOption::Summary) || b == "--help" ||
        b == "--version")
      throw std::invalid_argument("the sweep gives " + b + " itself; it does not go after --");
    else if (b == "--case" || b == "--write-case")
      throw std::invalid_argument("each case of a study is its problem file: " + b + " does not go after --");
  std::vector<std::string> batch = {"--batch"};
  batch.insert(batch.end(), words.begin(), words.end());
  const Options opts = parseCommandLine(batch);
  try {
    checkOutputNames(opts);
  } catch (const FileError& e) {
    throw std::invalid_argument(e.what());
  }
  return opts;
}

// Whether words are batch options that were meant to go to the cases.
bool batchOptionsAlone(const std::vector<std::string>& words) {
  if (words.empty()) return false;
  try {
    checkedBatch(words);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

// The words of a study's command line one at a time: the option, and its value when
// it takes one.
class Words {
 public:
  explicit Words(const std::vector<std::string>& args) : args_(args) {}
  bool more() const { return i_ < args_.size(); }
  const std::string& next() { return args_[i_++]; }
  const std::string& value(const std::string& option) {
    if (i_ >= args_.size() || args_[i_].empty()) throw std::invalid_argument("option " + option + " needs a value");
    return args_[i_++];
  }
  std::vector<std::string> rest() {
    std::vector<std::string> r(args_.begin() + static_cast<long>(i_), args_.end());
    i_ = args_.size();
    return r;
  }

 private:
  const std::vector<std::string>& args_;
  size_t i_ = 0;
};

// The options every study takes (-C, the pool or Slurm, the limits, the batch options
// after --), the others handed to own(option, words), which returns false for one it
// does not know either. A final --slurm -- hands every word after it to sbatch.
void parseStudy(std::vector<std::string> args, SweepRequest& o,
                const std::function<bool(const std::string&, Words&)>& own) {
  for (size_t i = args.size(); i-- > 1;) {
    if (args[i] != "--" || args[i - 1] != "--slurm") continue;
    const std::vector<std::string> sbatch(args.begin() + static_cast<long>(i) + 1, args.end());
    if (batchOptionsAlone(sbatch))
      throw std::invalid_argument("the words after --slurm -- go to sbatch, and " + sbatch.front() +
                                  " is a batch option: give the batch options first (-- BATCH --slurm -- SBATCH)");
    o.sbatch = sbatch;
    args.resize(i - 1);
    break;
  }
  Words w(args);
  while (w.more()) {
    const std::string& a = w.next();
    if (a == "--") {
      o.batch = w.rest();
    } else if (a == "-C") {
      o.dir = w.value(a);
    } else if (a == "--jobs" || a == "-j") {
      o.jobs = wholeNumber(a, w.value(a), 1);
    } else if (a == "--timeout") {
      o.timeout = wholeNumber(a, w.value(a), 1);
    } else if (a == "--retries") {
      o.retries = wholeNumber(a, w.value(a), 0);
    } else if (a == "--yes") {
      o.yes = true;
    } else if (a == "--slurm") {
      if (!o.sbatch) o.sbatch.emplace();
    } else if (a == "--sbatch") {
      const std::vector<std::string> words = shellWords(w.value(a));
      if (!o.sbatch) o.sbatch.emplace();
      o.sbatch->insert(o.sbatch->end(), words.begin(), words.end());
    } else if (a == "--detach") {
      o.detach = true;
    } else if (!own(a, w)) {
      throw std::invalid_argument("unknown option " + a);
    }
  }
  checkedBatch(o.batch);
  if (o.sbatch) checkSbatchOptions(*o.sbatch);
  o.makeCheck = [](const std::vector<std::string>& words) { return problemCheck(checkedBatch(words)); };
  if (o.detach && !o.sbatch) throw std::invalid_argument("--detach goes with --slurm: a local study needs its watcher");
  if (o.detach && o.retries > 0)
    throw std::invalid_argument("--retries needs a watcher to submit the failed cases again: not with --detach");
}

struct SweepOptions : SweepRequest {
  bool help = false;
  bool status = false;
  std::string runCase;  // one task of a job array
};

SweepOptions parseSweep(const std::vector<std::string>& args) {
  SweepOptions o;
  parseStudy(args, o, [&](const std::string& a, Words& w) {
    if (a == "--table") {
      o.table = w.value(a);
    } else if (a == "--plot") {
      o.plots.push_back(parseSweepPlot(w.value(a)));
    } else if (a == "--print-jobs") {
      o.printJobs = true;
    } else if (a == "--status") {
      o.status = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--run-case") {
      o.runCase = w.value(a);
    } else if (!a.empty() && a[0] == '-') {
      return false;
    } else {
      o.groups.push_back(parseSweptGroup(a));
      const std::vector<std::string> names = sweptNames(o.groups);
      for (size_t k = 0; k < names.size(); ++k)
        for (size_t j = 0; j < k; ++j)
          if (names[j] == names[k]) throw std::invalid_argument(a + ": " + names[k] + " is swept twice");
    }
    return true;
  });
  if (o.help || o.status || !o.runCase.empty()) return o;
  if (o.groups.empty()) throw std::invalid_argument("nothing to sweep: give NAME=VALUES");
  if (o.printJobs && o.sbatch) throw std::invalid_argument("--print-jobs and --slurm do not go together");
  return o;
}

struct ConvergeOptions : ConvergeRequest {
  bool help = false;
};

ConvergeOptions parseConverge(const std::vector<std::string>& args) {
  ConvergeOptions o;
  parseStudy(args, o.sweep, [&](const std::string& a, Words& w) {
    if (a == "--grids") {
      o.grids.clear();
      const std::string& v = w.value(a);
      for (size_t at = 0; at <= v.size();) {
        const size_t comma = std::min(v.find(',', at), v.size());
        o.grids.push_back(wholeNumber(a, v.substr(at, comma - at), kMinCapacity));
        at = comma + 1;
      }
    } else if (a == "--summary") {
      o.summary = w.value(a);
    } else if (a == "--table") {
      o.table = w.value(a);
    } else if (a == "--plot") {
      o.plots.push_back(parseConvergencePlot(w.value(a)));
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (!a.empty() && a[0] != '-') {
      o.values.push_back(parseSweptGroup(a));
    } else {
      return false;
    }
    return true;
  });
  if (o.help) return o;
  std::vector<int> distinct = o.grids;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  if (distinct.size() < 3) throw std::invalid_argument("--grids needs three grids or more (NPTX of each), not " +
                                                       std::to_string(distinct.size()));
  o.capacity = checkedBatch(o.sweep.batch).maxNodes;
  return o;
}

// Runs a study command: its usage errors, its help, its errors on one line each.
template <class Parsed, class Run>
int studyCommand(const char* name, const std::vector<std::string>& args, Parsed parse, const std::string& usage,
                 Run run) {
  decltype(parse(args)) o;
  try {
    o = parse(args);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "kavitron %s: %s\nTry 'kavitron %s --help'.\n", name, e.what(), name);
    return kUsageStatus;
  }
  if (o.help) {
    std::fputs(usage.c_str(), stdout);
    return 0;
  }
  try {
    return run(o);
  } catch (const FileError& e) {
    complain(e.what());
  } catch (const std::invalid_argument& e) {
    complain(e.what());
  } catch (const std::runtime_error& e) {
    complain(e.what());
  }
  return 1;
}

}  // namespace

std::string convergeUsageText() {
  return "Usage: kavitron converge [-C DIR] --grids N,N,N... [NAME=VALUE]... [--summary FILE.json]\n"
         "                         [--table FILE.csv] [--plot [QUANTITY=]FILE]...\n"
         "                         [--jobs N | --slurm [--sbatch \"OPTIONS\"]] [--timeout S]\n"
         "                         [--retries N] [-- BATCH OPTIONS]\n"
         "A grid-convergence study: DIR's PROB.INP or case.toml (default the current folder)\n"
         "solved in batch on each grid through the sweep, NPTX the grid's, NPTY and the\n"
         "monitoring node IMON, JMON scaled with it and the capacity (--max-nodes) raised to the\n"
         "finest; then, for every quantity of the run summary, its values, the observed order of\n"
         "accuracy from the three finest grids, the Richardson-extrapolated value and the grid\n"
         "convergence index of the finest grid (Celik et al. 2008, safety factor 1.25), the\n"
         "published value where there is one and whether it lies within the extrapolated value\n"
         "+- GCI.\n"
         "\n"
         "  --grids N,N,N...  NPTX of each grid, three or more (66,130,258,514)\n"
         "  NAME=VALUE        a setting for every grid (RENUM=1000, RAYLEIGH=1e7)\n"
         "  --summary FILE    the study as JSON (default DIR/converge.json)\n"
         "  --table FILE      the study as CSV, one row per quantity\n"
         "  --plot [QUANTITY=]FILE\n"
         "                    each quantity (or the one named) against the grid spacing, the\n"
         "                    extrapolated value in its GCI band and the published one (.png,\n"
         "                    .svg or .pdf); repeatable\n"
         "  the other options as for kavitron sweep (kavitron sweep --help)\n"
         "\n"
         "Exit status as for kavitron sweep: 0 every grid converged, 3 one stopped at its limit\n"
         "or diverged, 1 one failed or an error, 2 a bad command line, 130 stopped by Ctrl-C.\n";
}

std::string sweepUsageText() {
  return "Usage: kavitron sweep [-C DIR] NAME=VALUES... [--jobs N] [--timeout S] [--retries N]\n"
         "                      [--table FILE.csv] [--plot Y:X=FILE]... [--yes] [--print-jobs]\n"
         "                      [--slurm] [--sbatch \"OPTIONS\"] [--detach] [-- BATCH OPTIONS]\n"
         "                      [--slurm -- SBATCH OPTIONS]\n"
         "       kavitron sweep [-C DIR] --status\n"
         "A parameter study: DIR's PROB.INP or case file case.toml (DIR default the current\n"
         "folder) solved in batch for every combination of the values, each case in its own\n"
         "folder DIR/NAME=VALUE,NAME=VALUE.\n"
         "\n"
         "  NAME=VALUES  NAME is any setting, as --set names it (RENUM, NPTX, RAYLEIGH,\n"
         "               walls.west.temperature, gravity.angle, ...);\n"
         "               VALUES a list (100,400,1000) or a range (100:1000:100, 1e2:1e6:*10);\n"
         "               NAME,NAME=VALUES gives the names each value together (NPTX,NPTY=66,130)\n"
         "  -C DIR       the study's folder, holding its PROB.INP or case.toml\n"
         "  --jobs N     run N cases at a time (default: one for each core)\n"
         "  --timeout S  stop a case that has run S seconds: it failed\n"
         "  --retries N  run a failed case up to N times more\n"
         "  --table FILE the table of the cases as CSV (default DIR/sweep.csv)\n"
         "  --plot Y:X=FILE\n"
         "               draw the table's column Y against the swept name X, one curve for\n"
         "               each value of the other swept names (.png, .svg or .pdf); repeatable\n"
         "  --yes        run a study of more than 10000 cases, or one whose folders would\n"
         "               take more than half the free disk space\n"
         "  --print-jobs print the command line of every case still to run, and run none\n"
         "  --slurm      run the cases as one Slurm job array, one core a case\n"
         "  --sbatch \"OPTIONS\"\n"
         "               sbatch's options for the array (with --slurm implied); so do the\n"
         "               words after a final --slurm --\n"
         "  --detach     submit the array and return; --status says where it stands\n"
         "  --status     where the last sweep of DIR stands\n"
         "  -- OPTIONS   batch options for every case (--quiet, --summary and -C are given)\n"
         "  --run-case FOLDER\n"
         "               run the one case in FOLDER (what each task of the job array does)\n"
         "\n"
         "A case that converged, stopped at its limit or diverged is not run again with the same\n"
         "values and batch options; a failed one is, and one Ctrl-C stopped goes on from its field.\n"
         "Exit status: 0 every case converged, 3 some stopped at the iteration limit, stalled or\n"
         "diverged, 1 a case failed or did not run, or an error, 2 a bad command line, 130\n"
         "stopped by Ctrl-C.\n";
}

int sweepCommand(const std::vector<std::string>& args) {
  return studyCommand("sweep", args, parseSweep, sweepUsageText(), [](const SweepOptions& o) {
    if (o.status) return sweepStatus(o.dir);
    if (!o.runCase.empty()) return runCase(o.runCase, o.batch, o.timeout);
    return runSweep(o).status;
  });
}

int convergeCommand(const std::vector<std::string>& args) {
  return studyCommand("converge", args, parseConverge, convergeUsageText(),
                      [](const ConvergeOptions& o) { return runConverge(o); });
}

}  // namespace kav
