#pragma once
// What an old file must hold for an output to write over it: a flow field goes only
// over a flow field, a report only over a report, a summary only over a summary, and
// so on, so that a mistyped name cannot cost the problem file, a solution or a file
// of someone else's.
#include <memory>
#include <string>
#include <string_view>

#include "common/replace.hpp"

namespace kav {

// What an existing file of the target's name may hold for it to be replaced; an empty
// old file is always replaced. Every kind but Any and FlowField also refuses the
// problem file itself (by device and inode, whatever the name) and a flow field.
enum class OldContent {
  Any,        // edited text and what the screen writes: meant to be rewritten
  FlowField,  // flow-field saves: anything else (a problem file, say) is refused
  Report,     // the report: only an earlier report
  Summary,    // the run summary: only a summary (JSON that names this program)
  Vtk,        // the fields for ParaView: only a VTK XML rectilinear grid
  Table,      // a CSV table: only one of the tables this program writes
  Picture,    // a picture: only a PNG, SVG or PDF
  DataFile,   // a data file: only lines of the data-file numbers
  CaseFile,   // a case file: only an earlier one (it begins with kCaseFileHead)
};

// The first line of every case file begins so.
inline constexpr std::string_view kCaseFileHead = "# KAVITRON case file";

// The check a FileReplacement makes of the old file for `allowed` (none for Any).
OldFileCheck oldContentCheck(OldContent allowed);

// Whether head, the first bytes of a file, begins as an output of that kind writes it.
bool beginsAs(OldContent kind, std::string_view head);

// replacementText with the check of `allowed`.
std::unique_ptr<UnitSink> replacementText(const std::string& name, OldContent allowed, bool continued = false);

// The first byte of every flow-field file, and of its escaped variant.
constexpr unsigned char kFieldMarker = 0xFD;
constexpr unsigned char kFieldMarkerEscaped = 0xFC;

}  // namespace kav
