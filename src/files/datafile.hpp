#pragma once
// Plain-text data files for post-processing: one line per interior node, row by row
// (J outer, I inner), holding the node's x and y and one or two values, each in the
// 15-character data-file field. A file is replaced only by a complete new one.
#include <string>
#include <string_view>
#include <vector>

#include "common/runio.hpp"
#include "core/flowstate.hpp"

namespace kav {

// A data file: its extension and its writer.
struct ExportFile {
  const char* label;                                        // the extension as reported, 4 characters
  std::string (*write)(const FlowCase&, std::string_view);  // writes base + extension, returns the name
};

// Each writes base + its extension and returns that name; throws FileError naming it.
std::string WRVEL(const FlowCase& c, std::string_view base);  // ".VEL": u and v interpolated to the node
std::string WRU(const FlowCase& c, std::string_view base);    // ".U":   u at the node
std::string WRV(const FlowCase& c, std::string_view base);    // ".V":   v at the node
std::string WRPRS(const FlowCase& c, std::string_view base);  // ".PRS": PRESS
std::string WRTMP(const FlowCase& c, std::string_view base);  // ".TMP": TEMP
std::string WRDEN(const FlowCase& c, std::string_view base);  // ".DEN": DENS
std::string WRVIS(const FlowCase& c, std::string_view base);  // ".VIS": VISC

// Base of the end-of-run data files: the first K characters of the report name, K
// being the position of its first "." less one, or 8 when that is not 1..8. Blanks
// count as characters.
std::string DATBASE(const Text12& repfil);

// Base of exported data files: the name before the first "." of its last path part
// (the file-name input's extension); a name without one, or whose last part starts
// with one, is its own base (trailing blanks dropped).
std::string EXPBASE(std::string_view name);

// The end-of-run data files that OUTVEL, OUTPRS and OUTTMP ask for, in the order written.
std::vector<ExportFile> endOfRunData(const FlowCase& c);

// Writes those files, named from REPFIL, in the run's folder, each whatever became of
// the others; throws FileErrors with every one that failed.
void OUTDATA(const FlowCase& c, const RunIO& io);

}  // namespace kav
