#include "files/oldcontent.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "common/error.hpp"
#include "common/numform.hpp"
#include "common/regularfile.hpp"
#include "common/unitnumbers.hpp"
#include "files/outputheads.hpp"
#include "files/reporthead.hpp"

namespace kav {
namespace {

// The most bytes of an old file's start that any kind looks at: the report's heading
// needs the most.
constexpr std::size_t kHeadBytes = kReportHeadBytes;

// The summary as its JSON writer (keys in the order given, two-space indent) begins it.
constexpr std::string_view kSummaryHead = "{\n  \"program\": \"kavitron\"";

// A data file's first line: x, y and one or two values, each a number in its field.
bool isDataFileStart(std::string_view head) {
  const std::size_t end = head.find("\r\n");
  if (end == std::string_view::npos || end % kDataWidth != 0 || end / kDataWidth < 3 || end / kDataWidth > 4) {
    return false;
  }
  for (std::size_t at = 0; at < end; at += kDataWidth) {
    std::string_view f = head.substr(at, kDataWidth);
    f.remove_prefix(std::min(f.find_first_not_of(' '), f.size()));
    while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
    double x = 0;
    const auto [p, ec] = std::from_chars(f.data(), f.data() + f.size(), x);
    if (f.empty() || ec != std::errc() || p != f.data() + f.size()) return false;
  }
  return true;
}

bool isTableStart(std::string_view head) {
  for (CsvKind k : {CsvKind::Centreline, CsvKind::History, CsvKind::Field})
    if (head.starts_with(csvHeader(k))) return true;
  return false;
}

bool isPictureStart(std::string_view head) {
  constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
  constexpr std::string_view kPdf = "%PDF-";
  constexpr std::string_view kSvg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
  return head.starts_with(kPng) || head.starts_with(kPdf) || head.starts_with(kSvg);
}

bool isFlowFieldStart(std::string_view head) {
  const auto first = head.empty() ? 0 : static_cast<unsigned char>(head[0]);
  return first == kFieldMarker || first == kFieldMarkerEscaped;
}

bool isSummaryStart(std::string_view head) { return head.starts_with(kSummaryHead); }
bool isCaseFileStart(std::string_view head) { return head.starts_with(kCaseFileHead); }
bool isVtkStart(std::string_view head) { return head.starts_with(kVtkHead); }

template <OldContent kind>
void checkOf(const std::string& name, const std::string& target, const struct stat& st);

// Each kind: how the messages name what it writes ("the report is not written over
// it", "exists and is not a report"), how its files begin, and its check.
struct Kind {
  OldContent kind;
  const char* the;
  const char* a;
  bool (*begins)(std::string_view head);
  OldFileCheck check;
};

constexpr Kind kKinds[] = {
    {OldContent::FlowField, "the flow field", "a flow-field file", isFlowFieldStart, checkOf<OldContent::FlowField>},
    {OldContent::Report, "the report", "a report", isReportStart, checkOf<OldContent::Report>},
    {OldContent::Summary, "the summary", "a run summary", isSummaryStart, checkOf<OldContent::Summary>},
    {OldContent::Vtk, "the VTK file", "a VTK rectilinear grid", isVtkStart, checkOf<OldContent::Vtk>},
    {OldContent::Table, "the table", "a table of results", isTableStart, checkOf<OldContent::Table>},
    {OldContent::Picture, "the picture", "a PNG, SVG or PDF picture", isPictureStart, checkOf<OldContent::Picture>},
    {OldContent::DataFile, "the data file", "a data file", isDataFileStart, checkOf<OldContent::DataFile>},
    {OldContent::CaseFile, "the case file", "a case file", isCaseFileStart, checkOf<OldContent::CaseFile>},
};

// The row of kind; nullptr for Any, which checks nothing.
const Kind* kindOf(OldContent kind) {
  for (const Kind& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

bool sameFile(const struct stat& st, const char* other) {
  struct stat o {};
  return ::stat(other, &o) == 0 && o.st_dev == st.st_dev && o.st_ino == st.st_ino;
}

void checkOld(const Kind& allowed, const std::string& name, const std::string& target, const struct stat& st) {
  const bool fieldKind = allowed.kind == OldContent::FlowField;
  if (!fieldKind && sameFile(st, kProblemFile)) {
    throw FileError(name, std::string("is the problem file; ") + allowed.the + " is not written over it");
  }
  if (st.st_size == 0) return;
  char head[kHeadBytes];
  std::size_t n = 0;
  try {
    ReadFile old(target);
    n = old.read(head, sizeof head);
  } catch (const FileError& e) {
    throw FileError(name, e.reason());
  }
  if (n == 0) return;
  const std::string_view start(head, n);
  if (!fieldKind && isFlowFieldStart(start)) {
    throw FileError(name, std::string("is a flow-field file; ") + allowed.the + " is not written over it");
  }
  if (!allowed.begins(start)) {
    throw FileError(name, std::string("exists and is not ") + allowed.a + "; it is left as it is");
  }
}

template <OldContent kind>
void checkOf(const std::string& name, const std::string& target, const struct stat& st) {
  checkOld(*kindOf(kind), name, target, st);
}

}  // namespace

bool beginsAs(OldContent kind, std::string_view head) {
  const Kind* k = kindOf(kind);
  return !k || k->begins(head);
}

OldFileCheck oldContentCheck(OldContent allowed) {
  const Kind* k = kindOf(allowed);
  return k ? k->check : nullptr;
}

std::unique_ptr<UnitSink> replacementText(const std::string& name, OldContent allowed, bool continued) {
  return replacementText(name, oldContentCheck(allowed), continued);
}

}  // namespace kav
