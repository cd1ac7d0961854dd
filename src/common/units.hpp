#pragma once
// Output units: formatted text goes to a unit number and lands wherever that unit is
// attached: a file (the report, data files), a window, or standard output in batch mode.
// The writer of a line does not know where it goes.
#include <string>
#include <string_view>

#include "common/textline.hpp"

namespace kav {

constexpr int kMaxUnit = 31;

class UnitSink {
 public:
  virtual ~UnitSink() = default;
  virtual void writeLine(std::string_view line) = 0;
};

enum class FileMode { Rewrite, Append };

// Attaches a sink (nullptr detaches). The unit does not own it.
void attachUnit(int unit, UnitSink* sink);
bool unitAttached(int unit);

// Opens a text file on the unit; lines end with CR LF. Throws FileError.
void openFileUnit(int unit, const std::string& path, FileMode mode);
// Closes a file unit (a no-op for other sinks); throws FileError if the data
// could not be written out.
void closeUnit(int unit);
// Closes every file unit, dropping errors: for the ways out of the program.
void closeAllUnits() noexcept;

// One line to the unit; a unit with nothing attached drops it. Throws FileError
// when a file unit cannot be written.
void writeUnit(int unit, std::string_view line);
inline void writeUnit(int unit, const TextLine& line) { writeUnit(unit, line.view()); }

// Shows window lines on standard output as a window would: the first character is
// carriage control ("0" adds an empty line first) and is not shown.
class ConsoleSink final : public UnitSink {
 public:
  void writeLine(std::string_view line) override;
};

}  // namespace kav
