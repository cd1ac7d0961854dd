#include "files/reporthead.hpp"

namespace kav {

bool isReportStart(std::string_view head) {
  // A fresh run starts with the case's heading and its first value line.
  constexpr std::string_view kFresh =
      "                    MIXED CONVECTION CAVITY\r\n\r\n\r\n               UTOP                              :";
  // A continued steady run starts with the heading of its iteration lines.
  constexpr std::string_view kSteady = "\r\n\r\nITER    I-----ABSOLUTE RESIDUAL SOURCE SUMS-----I";
  // A continued time-marching run starts with its first step: " IT=", 5 columns, the time.
  constexpr std::string_view kStep = "\r\n\r\n IT=";
  constexpr std::string_view kTime = "   TIME=";
  if (head.starts_with(kFresh) || head.starts_with(kSteady)) return true;
  if (!head.starts_with(kStep) || head.size() < kStep.size() + 5 + kTime.size()) return false;
  for (char c : head.substr(kStep.size(), 5)) {
    if (c != ' ' && c != '*' && (c < '0' || c > '9')) return false;
  }
  return head.substr(kStep.size() + 5, kTime.size()) == kTime;
}

}  // namespace kav
