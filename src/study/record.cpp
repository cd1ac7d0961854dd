#include "study/record.hpp"

#include <nlohmann/json.hpp>

#include "common/error.hpp"
#include "common/regularfile.hpp"
#include "common/replace.hpp"

namespace kav {
namespace fs = std::filesystem;

std::optional<StudyRecord> readStudyRecord(const fs::path& dir) {
  const fs::path file = dir / kStudyRecord;
  std::error_code ec;
  if (!fs::exists(file, ec)) return std::nullopt;
  const nlohmann::json j = nlohmann::json::parse(readWholeFile(file.string()), nullptr, false);
  const FileError notRecord(file.string(), "is not the record of a sweep");
  if (!j.is_object() || j.value("program", "") != "kavitron") throw notRecord;
  StudyRecord r;
  try {
    r.cases = j.at("cases").get<std::vector<std::string>>();
    r.batch = j.at("batch").get<std::vector<std::string>>();
    r.job = j.value("job", "");
    r.jobCases = j.value("job_cases", std::vector<std::string>{});
  } catch (const nlohmann::json::exception&) {
    throw notRecord;
  }
  return r;
}

void writeStudyRecord(const fs::path& dir, const StudyRecord& r) {
  nlohmann::ordered_json j;
  j["program"] = "kavitron";
  j["cases"] = r.cases;
  j["batch"] = r.batch;
  j["job"] = r.job;
  j["job_cases"] = r.jobCases;
  replaceFile((dir / kStudyRecord).string(), j.dump(1) + "\n");
}

}  // namespace kav
