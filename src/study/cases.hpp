#pragma once
// The case folders of a parameter study: each one's PROB.INP (the study's own with
// the case's values put in) and the record of its set-up, and what a case has left
// behind: its run summary or the record of its failure, and how often, where and how
// long it ran.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "study/values.hpp"

namespace kav {

inline constexpr const char* kSummaryFile = "summary.json";
inline constexpr const char* kFailedFile = "failed.txt";  // why a case failed, one line
inline constexpr const char* kCaseOutput = "run.log";      // the batch run's standard output
inline constexpr const char* kCaseErrors = "errors.log";   // and its standard error
inline constexpr const char* kCaseRecord = "case.json";    // the values and batch options it was written for
inline constexpr const char* kRunRecord = "run.json";      // tries, host, wall time, the field to continue from
inline constexpr const char* kResumeField = "resume.fld";  // the field of a solve that was stopped

// What a case's problem file must pass before any case runs: the reader's checks and
// whatever the batch options ask of it (the grid within the capacity, ...). Throws
// FileError naming name, the case's file.
using CaseCheck = std::function<void(std::istream& problem, const std::string& name)>;
// The check for a case's batch options (the front end knows what they mean). Throws
// std::invalid_argument for options that are no batch options.
using CheckMaker = std::function<CaseCheck(const std::vector<std::string>& batch)>;

// The study's problem file with the values put in.
class CaseMaker {
 public:
  // Reads and checks dir/PROB.INP and finds the line of each swept name; throws
  // FileError for a bad file, std::invalid_argument for a name the file does not hold.
  CaseMaker(const std::filesystem::path& dir, const std::vector<std::string>& names);

  // The problem file of a case: every line as in the study's, the first item of
  // each swept value line replaced by the case's value. The one place where the
  // values go into a case.
  std::string problemText(const SweepCase& c) const;

  // Checks the problem file of every case; throws FileError naming the case for the
  // first bad one.
  void checkAll(const std::vector<SweepCase>& cases, const CaseCheck& check) const;

  // Whether the case's folder holds its problem file and the record of these batch
  // options, so that what else the folder holds is the case's.
  bool current(const SweepCase& c, const std::vector<std::string>& batch) const;

  // Makes the case's folder and writes its problem file and record; old results there
  // (of another problem or other options) go.
  void write(const SweepCase& c, const std::vector<std::string>& batch) const;

  // The case's value of any name of the problem file: its own if swept, else the
  // study's; empty for a name the file does not hold.
  std::string value(const SweepCase& c, std::string_view name) const;

  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_;
  std::vector<std::string> lines_;  // without their line ends
  std::string eol_;                 // the study's line end, LF or CR LF
  std::vector<int> valueLines_;     // 0-based line of each swept name
  std::vector<std::pair<std::string, int>> allLines_;  // every value's name and 0-based line
};

enum class CaseState { Pending, Done, Failed, Interrupted };

// How the runs of a case went: kept in its folder across calls.
struct RunRecord {
  int tries = 0;          // batch runs since the folder was written
  std::string host;       // where the last one ran
  double wallSeconds = 0;  // how long it took, start to end
  std::string resumeFrom;  // the field a stopped solve saved, to continue from
};

struct CaseResult {
  CaseState state = CaseState::Pending;
  nlohmann::ordered_json summary;  // Done and Interrupted
  std::string message;             // Failed
  RunRecord run;
};

// summary[group][key] (a summary's "outcome", "quantities" or "case"), null where there
// is none.
nlohmann::ordered_json summaryMember(const nlohmann::ordered_json& summary, const char* group, const char* key);

// What the case folder holds. A summary of an interrupted solve does not count as done.
CaseResult readCase(const std::filesystem::path& folder);

// The summary's outcome: converged, iteration_limit, stalled, diverged, interrupted;
// failed or pending without one.
std::string caseStatus(const CaseResult& r);

// Whether the case still has to run.
inline bool toRun(const CaseResult& r) { return r.state != CaseState::Done; }

// The batch options of the case's next run: the study's, then the saving of the field
// for a solve that is stopped and, when an earlier one was, the loading of its field.
std::vector<std::string> caseRunOptions(const std::filesystem::path& folder, const std::vector<std::string>& batch);

// Clears what an earlier attempt left before the case runs again.
void clearCase(const std::filesystem::path& folder);

// How the batch run came to its end.
struct CaseEnd {
  int waitStatus = 0;       // as waitpid gives it
  bool stopped = false;     // stopped on purpose (Ctrl-C, a cancelled task)
  int timedOut = 0;         // stopped after this many seconds, its time up
  double wallSeconds = 0;
};

// After the batch run ended: a run that left no summary and was not stopped on purpose
// gets its failure recorded, and so does one whose time was up; the run is counted.
// Returns the case as it now stands.
CaseResult recordCaseEnd(const std::filesystem::path& folder, const std::vector<std::string>& batch,
                         const CaseEnd& end);

}  // namespace kav
