#include "study/cases.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "casefile/casefile.hpp"
#include "common/complaint.hpp"
#include "common/error.hpp"
#include "common/freeformat.hpp"
#include "common/regularfile.hpp"
#include "common/replace.hpp"
#include "common/unitnumbers.hpp"
#include "problem/input.hpp"

namespace kav {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

// A JSON file as it is, or null when it is not there or not whole.
Json readJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  Json j = Json::parse(in, nullptr, false);
  return j.is_discarded() ? Json(nullptr) : j;
}

// The field the batch options save after the solve, if they save one.
std::string savedField(const std::vector<std::string>& batch) {
  std::string field;
  for (size_t k = 0; k + 1 < batch.size(); ++k)
    if (batch[k] == "--save") field = batch[k + 1];
  return field;
}

RunRecord readRunRecord(const fs::path& folder) {
  RunRecord r;
  const Json j = readJson(folder / kRunRecord);
  if (!j.is_object()) return r;
  r.tries = j.value("tries", 0);
  r.host = j.value("host", "");
  r.wallSeconds = j.value("wall_s", 0.0);
  r.resumeFrom = j.value("resume_from", "");
  return r;
}

std::string hostName() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

}  // namespace

Json summaryMember(const Json& summary, const char* group, const char* key) {
  if (!summary.is_object() || !summary.contains(group) || !summary[group].is_object() || !summary[group].contains(key))
    return nullptr;
  return summary[group][key];
}

CaseMaker::CaseMaker(const fs::path& dir, const std::vector<std::string>& names) : dir_(dir), names_(names) {
  std::error_code ec;
  const fs::path caseFile = dir / kCaseProblemFile;
  const bool ofCaseFile = fs::exists(caseFile, ec);
  if (ofCaseFile && fs::exists(dir / kProblemFile, ec))
    throw FileError(dir.string(), std::string("holds both ") + kProblemFile + " and " + kCaseProblemFile +
                                      ": a study has one problem, keep one of them");
  if (ofCaseFile) {
    study_ = readCaseFile(caseFile.string());
  } else {
    const fs::path file = dir / kProblemFile;
    const std::string text = readWholeFile(file.string());
    std::istringstream in(text);
    study_ = readProblemSettings(in, file.string());
    eol_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::istringstream split(text);
    for (std::string l; std::getline(split, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines_.push_back(l);
    }
  }
  checkSettings(study_);
  caseFiles_ = ofCaseFile;
  for (const std::string& n : names) {
    const std::optional<int> k = findSetting(n);
    if (!k)
      throw std::invalid_argument("unknown setting " + n + " (did you mean " +
                                  std::string(setting(nearestSetting(n)).name) + "?)");
    if (std::find(settings_.begin(), settings_.end(), *k) != settings_.end())
      throw std::invalid_argument(n + " is swept twice");
    settings_.push_back(*k);
    const int line = study_.origins[static_cast<size_t>(*k)].line;
    caseFiles_ = caseFiles_ || setting(*k).line == 0;
    valueLines_.push_back(line - 1);
  }
}

ProblemSettings CaseMaker::caseSettings(const SweepCase& c) const {
  ProblemSettings s = study_;
  std::vector<std::string> assignments;
  for (size_t k = 0; k < names_.size(); ++k) assignments.push_back(names_[k] + "=" + c.values[k]);
  try {
    applyAssignments(s, assignments);
  } catch (const FileError& e) {
    throw FileError((fs::path(c.folder) / kCaseProblemFile).string(), e.reason());
  }
  return s;
}

const char* CaseMaker::problemFile() const { return caseFiles_ ? kCaseProblemFile : kProblemFile; }

std::string CaseMaker::problemText(const SweepCase& c) const {
  if (caseFiles_) return caseText(caseSettings(c));
  std::vector<std::string> lines = lines_;
  for (size_t k = 0; k < valueLines_.size(); ++k) {
    std::string& l = lines[static_cast<size_t>(valueLines_[k])];
    const std::string_view item = firstItem(l);
    const size_t at = item.empty() ? 0 : static_cast<size_t>(item.data() - l.data());
    l.replace(at, item.size(), c.values[k]);
  }
  std::string text;
  for (const std::string& l : lines) text += l + eol_;
  return text;
}

std::string CaseMaker::value(const SweepCase& c, std::string_view name) const {
  const std::optional<int> k = findSetting(name);
  if (!k) return "";
  for (size_t j = 0; j < settings_.size(); ++j)
    if (settings_[j] == *k) return c.values[j];
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, float>) return formatSweepValue(v);
        else if constexpr (std::is_same_v<T, int>) return std::to_string(v);
        else if constexpr (std::is_same_v<T, bool>) return v ? "T" : "F";
        else return v.str();
      },
      settingValue(study_.values, *k));
}

void CaseMaker::checkAll(const std::vector<SweepCase>& cases, const CaseCheck& check) const {
  for (const SweepCase& c : cases) {
    const std::string name = (fs::path(c.folder) / problemFile()).string();
    const std::string text = problemText(c);
    if (caseFiles_) {
      check(parseCase(text, name), name);
    } else {
      std::istringstream in(text);
      check(readProblemSettings(in, name), name);
    }
  }
}

bool CaseMaker::current(const SweepCase& c, const std::vector<std::string>& batch) const {
  const fs::path folder = dir_ / c.folder;
  std::error_code ec;
  const fs::path file = folder / problemFile();
  if (!fs::is_regular_file(file, ec) || readWholeFile(file.string()) != problemText(c)) return false;
  // A case file beside the problem file would be the one the run reads.
  if (!caseFiles_ && fs::exists(folder / kCaseProblemFile, ec)) return false;
  const Json record = readJson(folder / kCaseRecord);
  return record.is_object() && record.contains("batch") && record["batch"] == Json(batch);
}

void CaseMaker::write(const SweepCase& c, const std::vector<std::string>& batch) const {
  const fs::path folder = dir_ / c.folder;
  std::error_code ec;
  fs::create_directory(folder, ec);
  if (ec) throw FileError(folder.string(), ec.message());
  // The other kind of problem file is an older study's.
  const char* other = caseFiles_ ? kProblemFile : kCaseProblemFile;
  for (const char* old : {kSummaryFile, kFailedFile, kRunRecord, kResumeField, kCaseRecord, other})
    fs::remove(folder / old, ec);
  Json record;
  Json& values = record["values"];
  for (size_t k = 0; k < names_.size(); ++k) values[names_[k]] = c.values[k];
  record["batch"] = batch;
  replaceFile((folder / problemFile()).string(), problemText(c));
  replaceFile((folder / kCaseRecord).string(), record.dump(2) + "\n");
}

CaseResult readCase(const fs::path& folder) {
  CaseResult r;
  r.run = readRunRecord(folder);
  // Written through a rename, so a summary that is there is whole.
  const Json summary = readJson(folder / kSummaryFile);
  if (summary.is_object()) {
    r.summary = summary;
    const Json status = summaryMember(summary, "outcome", "status");
    r.state = status.is_string() && status == "interrupted" ? CaseState::Interrupted : CaseState::Done;
    return r;
  }
  std::ifstream failed(folder / kFailedFile);
  if (failed && std::getline(failed, r.message)) r.state = CaseState::Failed;
  return r;
}

std::string caseStatus(const CaseResult& r) {
  switch (r.state) {
    case CaseState::Pending:
      return "pending";
    case CaseState::Failed:
      return "failed";
    default:
      break;
  }
  const Json status = summaryMember(r.summary, "outcome", "status");
  return status.is_string() ? status.get<std::string>() : "failed";
}

std::vector<std::string> caseRunOptions(const fs::path& folder, const std::vector<std::string>& batch) {
  std::error_code ec;
  std::vector<std::string> words;
  if (fs::is_regular_file(folder / kCaseProblemFile, ec)) words = {"--case", kCaseProblemFile};
  words.insert(words.end(), batch.begin(), batch.end());
  const std::string saved = savedField(batch);
  if (saved.empty()) words.insert(words.end(), {"--save", kResumeField});
  const RunRecord run = readRunRecord(folder);
  if (!run.resumeFrom.empty() && fs::is_regular_file(folder / run.resumeFrom, ec))
    words.insert(words.end(), {"--load", run.resumeFrom});
  return words;
}

void clearCase(const fs::path& folder) {
  std::error_code ec;
  fs::remove(folder / kFailedFile, ec);
  fs::remove(folder / kSummaryFile, ec);
}

CaseResult recordCaseEnd(const fs::path& folder, const std::vector<std::string>& batch, const CaseEnd& end) {
  CaseResult r = readCase(folder);
  // A failure on record is an earlier run's: this run's end is told afresh.
  if (r.state == CaseState::Failed) {
    r.state = CaseState::Pending;
    r.message.clear();
    std::error_code ec;
    fs::remove(folder / kFailedFile, ec);
  }
  RunRecord& run = r.run;
  ++run.tries;
  run.host = hostName();
  run.wallSeconds = end.wallSeconds;
  // A steady solve that was stopped goes on from its field next time; a time-marching
  // one would march its steps again from there, and starts afresh.
  const std::string saved = savedField(batch).empty() ? kResumeField : savedField(batch);
  const bool resumable = r.state == CaseState::Interrupted && summaryMember(r.summary, "case", "steady") == true;
  run.resumeFrom = resumable ? saved : "";
  std::error_code ec;
  if (!resumable && saved == kResumeField) fs::remove(folder / kResumeField, ec);

  std::string why;
  if (end.timedOut > 0) {
    why = "timed out after " + std::to_string(end.timedOut) + " s";
    fs::remove(folder / kSummaryFile, ec);
  } else if (r.state == CaseState::Pending && !end.stopped) {
    if (WIFSIGNALED(end.waitStatus)) {
      why = "ended by signal " + std::to_string(WTERMSIG(end.waitStatus));
    } else {
      why = "exit status " + std::to_string(WEXITSTATUS(end.waitStatus));
      // The program's first message says what went wrong; a usage text may follow it.
      std::ifstream err(folder / kCaseErrors);
      std::string first;
      for (std::string l; first.empty() && std::getline(err, l);)
        if (l.rfind(kComplaintPrefix, 0) == 0) first = l.substr(kComplaintPrefix.size());
      why += first.empty() ? ", no summary written" : ": " + first;
    }
  }
  if (!why.empty()) {
    replaceFile((folder / kFailedFile).string(), why + "\n");
    r.state = CaseState::Failed;
    r.summary = nullptr;
    r.message = why;
  }
  Json j;
  j["tries"] = run.tries;
  j["host"] = run.host;
  j["wall_s"] = run.wallSeconds;
  if (!run.resumeFrom.empty()) j["resume_from"] = run.resumeFrom;
  replaceFile((folder / kRunRecord).string(), j.dump(2) + "\n");
  return r;
}

}  // namespace kav
