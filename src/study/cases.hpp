#pragma once
// The case folders of a parameter study: each one's problem (the study's own with the
// case's values put in) and the record of its set-up, and what a case has left behind:
// its run summary or the record of its failure, and how often, where and how long it
// ran.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "problem/settings.hpp"
#include "study/values.hpp"

namespace kav {

// A study's problem, or a case's, as a case file: held instead of PROB.INP.
inline constexpr const char* kCaseProblemFile = "case.toml";
inline constexpr const char* kSummaryFile = "summary.json";
inline constexpr const char* kFailedFile = "failed.txt";  // why a case failed, one line
inline constexpr const char* kCaseOutput = "run.log";      // the batch run's standard output
inline constexpr const char* kCaseErrors = "errors.log";   // and its standard error
inline constexpr const char* kCaseRecord = "case.json";    // the values and batch options it was written for
inline constexpr const char* kRunRecord = "run.json";      // tries, host, wall time, the field to continue from
inline constexpr const char* kResumeField = "resume.fld";  // the field of a solve that was stopped

// What a case's problem must pass before any case runs, its values as its file reads
// back: the reader's checks and whatever the batch options ask of it (the grid within
// the capacity, ...). Throws FileError naming name, the case's file.
using CaseCheck = std::function<void(const ProblemSettings& problem, const std::string& name)>;
// The check for a case's batch options (the front end knows what they mean). Throws
// std::invalid_argument for options that are no batch options.
using CheckMaker = std::function<CaseCheck(const std::vector<std::string>& batch)>;

// The study's problem with the values put in. A study holds PROB.INP or a case file
// (case.toml). Each case gets the study's PROB.INP with its values on their own lines
// while every swept setting has a line there; else it gets a case file: the study's
// problem with the values set by name, as --set sets them.
class CaseMaker {
 public:
  // Reads and checks the study's problem and finds each swept setting; throws FileError
  // for a bad file or a study holding both, std::invalid_argument for a name no setting
  // has or one swept twice.
  CaseMaker(const std::filesystem::path& dir, const std::vector<std::string>& names);

  // The problem of a case, the text of its file (problemFile()). The one place where
  // the values go into a case.
  std::string problemText(const SweepCase& c) const;

  // The name of each case's problem file in its folder: PROB.INP or case.toml.
  const char* problemFile() const;

  // Checks the problem file of every case; throws FileError naming the case for the
  // first bad one.
  void checkAll(const std::vector<SweepCase>& cases, const CaseCheck& check) const;

  // Whether the case's folder holds its problem file and the record of these batch
  // options, so that what else the folder holds is the case's.
  bool current(const SweepCase& c, const std::vector<std::string>& batch) const;

  // Makes the case's folder and writes its problem file and record; old results there
  // (of another problem or other options) go.
  void write(const SweepCase& c, const std::vector<std::string>& batch) const;

  // The case's value of any setting: its own if swept, else the study's; empty for a
  // name no setting has.
  std::string value(const SweepCase& c, std::string_view name) const;

  const std::vector<std::string>& names() const { return names_; }

 private:
  // The study's problem with the case's values set, as the case file holds it.
  ProblemSettings caseSettings(const SweepCase& c) const;

  std::filesystem::path dir_;
  std::vector<std::string> names_;
  ProblemSettings study_;           // the study's problem as read
  std::vector<int> settings_;       // the setting of each swept name
  bool caseFiles_ = false;          // each case's problem is a case file
  std::vector<std::string> lines_;  // the study's PROB.INP without its line ends
  std::string eol_;                 // its line end, LF or CR LF
  std::vector<int> valueLines_;     // 0-based line of each swept name there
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

// The batch options of the case's next run: its case file when it holds one, the
// study's, then the saving of the field for a solve that is stopped and, when an
// earlier one was, the loading of its field.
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
