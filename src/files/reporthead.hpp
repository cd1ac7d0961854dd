#pragma once
// How a report of this program begins, so that a report file is written only over
// an earlier report.
#include <cstddef>
#include <string_view>

namespace kav {

// The most bytes of a file's start that isReportStart looks at.
constexpr std::size_t kReportHeadBytes = 128;

// Whether head, the first bytes of a file, is the start of a report: the heading of
// a fresh run, or the first heading of a run continued from a flow field.
bool isReportStart(std::string_view head);

}  // namespace kav
