#include "files/reporthead.hpp"

#include <string>

#include "core/casekind.hpp"

namespace kav {
namespace {

// A fresh run starts with the case's heading and its first value line: UTOP, or for a
// case beyond the problem file's the Reynolds number.
bool freshStart(std::string_view head) {
  for (CaseKind k : {CaseKind::ProblemFile, CaseKind::Natural, CaseKind::Driven}) {
    for (std::string_view first : {"UTOP", "REYNOLDS NUMBER"}) {
      std::string start = std::string(20, ' ') + std::string(caseHeading(k)) + "\r\n\r\n\r\n" + std::string(15, ' ');
      start += first;
      start.resize(start.size() + 34 - first.size(), ' ');
      if (head.starts_with(start + ":")) return true;
    }
  }
  return false;
}

}  // namespace

bool isReportStart(std::string_view head) {

  // A continued steady run starts with the heading of its iteration lines.
  constexpr std::string_view kSteady = "\r\n\r\nITER    I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I";
  // A continued time-marching run starts with its first step: " IT=", 5 columns, the time.
  constexpr std::string_view kStep = "\r\n\r\n IT=";
  constexpr std::string_view kTime = "   TIME=";
  if (freshStart(head) || head.starts_with(kSteady)) return true;
  if (!head.starts_with(kStep) || head.size() < kStep.size() + 5 + kTime.size()) return false;
  for (char c : head.substr(kStep.size(), 5)) {
    if (c != ' ' && c != '*' && (c < '0' || c > '9')) return false;
  }
  return head.substr(kStep.size() + 5, kTime.size()) == kTime;
}

}  // namespace kav
